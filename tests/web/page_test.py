#!/usr/bin/python3
"""The page in a real browser: headless Chromium driven over WebDriver (Debian's chromium-driver
and python3-selenium). scripts/lib/test-web-page.sh serves the page and runs this with:

  ZC_URL          the page, served from a local static server
  ZC_SITE         the folder served (for the size budget)
  ZC_LAYOUT       ui/layout/form1_layout.h, the layout table the form is checked against
  ZC_EXPECTED     JSON from the native command-line program: the example's X and cycles with "."
                  and with ",", and the error box text of a text that is no number
  ZC_ARTEFACTS    where the screenshots go
"""
import gzip
import json
import os
import re
import unittest
from urllib.parse import urlsplit

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

URL = os.environ["ZC_URL"]
SITE = os.environ["ZC_SITE"]
LAYOUT = os.environ["ZC_LAYOUT"]
with open(os.environ["ZC_EXPECTED"], encoding="utf-8") as expected_file:
    EXPECTED = json.load(expected_file)
ARTEFACTS = os.environ["ZC_ARTEFACTS"]

# Budgets of the page.
MAX_GZIPPED_BYTES = 1.5 * 1024 * 1024
MAX_READY_MS = 1000
MAX_CALCULATION_MS = 5
MAX_BOX_ERROR_PX = 2

# The tab stops in tab order, by the captions beside them (for the messages).
TAB_ORDER = ["Edit1", "Edit2", "Button1", "Button2", "Edit3", "Edit5", "Edit4", "Edit7", "Edit8",
             "Edit9", "Edit10", "Edit11", "Edit12"]
# The example F(x) = x^2 - 2 on [0, 2]: what is typed where.
EXAMPLE = {"Edit1": "0", "Edit5": "2", "Edit9": "1", "Edit11": "-2", "Edit12": "1"}


def layout_table():
    """Every control of form1_layout.h: name -> (kind, left, top, width, height, caption)."""
    with open(LAYOUT, encoding="utf-8") as header:
        text = header.read()
    row = re.compile(r'\{"(\w+)", ControlKind::(\w+), (\d+), (\d+), (\d+), (\d+), "((?:[^"\\]|\\.)*)"')
    table = {}
    for m in row.finditer(text):
        caption = m.group(7).encode("latin-1").decode("unicode_escape").encode("latin-1").decode("utf-8")
        table[m.group(1)] = (m.group(2), *map(int, m.group(3, 4, 5, 6)), caption)
    return table


def start_browser(italian=False):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1280,1400",
                     "--disable-extensions", "--no-first-run", "--force-device-scale-factor=1"):
        options.add_argument(argument)
    if italian:
        options.add_argument("--lang=it-IT")
        options.add_experimental_option("prefs", {"intl.accept_languages": "it-IT,it"})
    else:
        options.add_argument("--lang=en-US")
        options.add_experimental_option("prefs", {"intl.accept_languages": "en-US,en"})
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


class PageSession:
    """One browser on the page, with the checks every test ends with."""

    def __init__(self, test, italian=False):
        self.test = test
        self.driver = start_browser(italian)
        self.driver.get(URL)
        WebDriverWait(self.driver, 10).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready === 'true'"))

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def control(self, name):
        return self.driver.find_element(By.ID, name)

    def active_id(self):
        return self.js("return document.activeElement && document.activeElement.id")

    def ready_ms(self):
        return self.js("return performance.getEntriesByName('zerocorda-form-ready')[0].startTime")

    def type_example_in_tab_order(self):
        """From the start, Tab by Tab through every stop, typing the example where it goes."""
        self.test.assertEqual(self.active_id(), TAB_ORDER[0], "the caret starts in a=")
        for i, name in enumerate(TAB_ORDER):
            self.test.assertEqual(self.active_id(), name, f"tab stop {i}")
            active = self.driver.switch_to.active_element
            if name in EXAMPLE:
                active.send_keys(EXAMPLE[name])
            active.send_keys(Keys.TAB)
        self.test.assertEqual(self.active_id(), TAB_ORDER[0], "Tab wraps around to a=")

    def click_calcola(self):
        buttons = [b for b in self.driver.find_elements(By.TAG_NAME, "button") if b.text == "Calcola"]
        self.test.assertEqual(len(buttons), 1)
        buttons[0].click()

    def value(self, name):
        return self.control(name).get_property("value")

    def finish(self):
        """No console error and no request outside the page's origin, then close."""
        try:
            errors = [e for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]
            self.test.assertEqual(errors, [], "console errors")
            origin = "{0.scheme}://{0.netloc}".format(urlsplit(URL))
            resources = self.js("return performance.getEntriesByType('resource').map(e => e.name)")
            self.test.assertTrue(resources, "the page loads its files as resources")
            outside = [r for r in resources if not r.startswith(origin + "/")]
            self.test.assertEqual(outside, [], "requests outside the origin")
        finally:
            self.driver.quit()


def box_of(session, name):
    return session.js(
        "const f = document.getElementById('form').getBoundingClientRect();"
        "const r = document.getElementById(arguments[0]).getBoundingClientRect();"
        "return [r.left - f.left, r.top - f.top, r.width, r.height];", name)


class PageTest(unittest.TestCase):
    def test_files_together_fit_the_budget(self):
        total = 0
        for folder, _, files in os.walk(SITE):
            for file in files:
                with open(os.path.join(folder, file), "rb") as f:
                    total += len(gzip.compress(f.read(), 9))
        print(f"all files gzipped: {total} bytes ({total / 1024 / 1024:.2f} MB, budget 1.5 MB)")
        self.assertLessEqual(total, MAX_GZIPPED_BYTES)

    def test_example_typed_in_tab_order_gives_the_desktop_bits(self):
        page = PageSession(self)
        try:
            ready = page.ready_ms()
            print(f"navigation to form ready: {ready:.0f} ms (budget {MAX_READY_MS} ms)")
            self.assertLessEqual(ready, MAX_READY_MS)
            page.type_example_in_tab_order()
            page.click_calcola()
            expected = EXPECTED["dot"]
            self.assertEqual(page.value("Edit2"), expected["x"])
            self.assertEqual(page.value("Edit3"), expected["cycles"])
            elapsed = page.js("return window.zerocordaLastCalculationMs")
            print(f"x^2 - 2 calculated in the page in {elapsed:.3f} ms (budget {MAX_CALCULATION_MS} ms)")
            self.assertLessEqual(elapsed, MAX_CALCULATION_MS)
            # Beside the window: the plot's chords (the initial one and one per cycle) and the trace.
            cycles = int(expected["cycles"])
            chords = page.js("return document.querySelectorAll('#plot svg g.chords line').length")
            self.assertEqual(chords, cycles + 1, "the initial chord and one per cycle (fewer than 40)")
            self.assertIn(expected["x"], page.js("return document.querySelector('#plot svg').textContent"))
            # Tab never leaves the window; Escape leaves it for the details below.
            page.control("Edit2").send_keys(Keys.ESCAPE)
            self.assertEqual(page.active_id(), "extras")
            rows = page.js("return [...document.querySelectorAll('#trace tbody tr')]"
                           ".map(r => [...r.cells].map(c => c.textContent))")
            self.assertEqual([int(r[0]) for r in rows], list(range(1, cycles + 1)))
            self.assertEqual(rows, EXPECTED["trace_rows"])
            # The other methods on the same F: the native program's bits, from Boost.Math too.
            methods = page.js(
                "return [...document.querySelectorAll('#comparison tbody tr')].map(r => [r.cells[0].textContent,"
                " r.dataset.xHex, r.cells[1].textContent, r.cells[2].textContent,"
                " r.cells[3].textContent.split(' ')[0], r.cells[4].textContent])")
            self.assertEqual(methods, EXPECTED["methods"])
            # Enter on "Calcola" calculates again, with the same texts.
            page.control("Edit2").clear()
            page.control("Button2").send_keys(Keys.ENTER)
            self.assertEqual(page.value("Edit2"), expected["x"])
            page.driver.save_screenshot(os.path.join(ARTEFACTS, "web-page.png"))
            page.control("Button1").click()  # ESCI: the window goes, the page offers to reopen it
            self.assertFalse(page.control("window").is_displayed())
            self.assertTrue(page.driver.find_element(By.ID, "reopen").is_displayed())
        finally:
            page.finish()

    def test_text_that_is_no_number_opens_the_error_box(self):
        page = PageSession(self)
        try:
            for name, text in EXAMPLE.items():
                page.control(name).send_keys(text)
            page.control("Edit3").send_keys("kept")
            page.control("Edit1").clear()
            page.control("Edit1").send_keys(EXPECTED["invalid"]["a"])
            page.click_calcola()
            dialog = page.control("error-box")
            self.assertTrue(dialog.get_property("open"))
            self.assertTrue(page.js("return document.getElementById('error-box').matches(':modal')"))
            self.assertEqual(page.control("error-text").text, EXPECTED["invalid"]["text"])
            self.assertEqual(page.control("error-caption").text, "Zerocorda")
            self.assertEqual(page.active_id(), "error-ok")
            self.assertEqual(page.value("Edit3"), "kept", "a failed command leaves X and cycles alone")
            page.driver.save_screenshot(os.path.join(ARTEFACTS, "web-page-error.png"))
            page.driver.switch_to.active_element.send_keys(Keys.ENTER)
            self.assertFalse(dialog.get_property("open"))
            # Texts of any length reach the command whole; the box that quotes one stays within
            # the page's view.
            for text, expected in EXPECTED["long_texts"]:
                page.js("document.getElementById('Edit1').value = arguments[0]", text)
                page.click_calcola()
                self.assertTrue(dialog.get_property("open"))
                self.assertEqual(page.control("error-text").get_property("textContent"), expected)
                bottom, view = page.js("return [document.getElementById('error-box')"
                                       ".getBoundingClientRect().bottom, window.innerHeight]")
                self.assertLessEqual(bottom, view)
                page.control("error-ok").click()
            page.click_calcola()
            box, view = page.js("return [document.getElementById('error-box').getBoundingClientRect().bottom,"
                                " window.innerHeight]")
            self.assertLessEqual(box, view)
            page.control("error-ok").click()
            # The window goes on: the same boxes with a valid a calculate.
            page.control("Edit1").clear()
            page.control("Edit1").send_keys("0")
            page.click_calcola()
            self.assertEqual(page.value("Edit2"), EXPECTED["dot"]["x"])
        finally:
            page.finish()

    def test_every_control_stands_where_the_layout_table_puts_it(self):
        page = PageSession(self)
        try:
            table = layout_table()
            self.assertEqual(len(table), 29)
            for name, (kind, left, top, width, height, caption) in table.items():
                with self.subTest(control=name):
                    x, y, w, h = box_of(page, name)
                    self.assertLessEqual(abs(x - left), MAX_BOX_ERROR_PX)
                    self.assertLessEqual(abs(y - top), MAX_BOX_ERROR_PX)
                    self.assertLessEqual(abs(h - height), MAX_BOX_ERROR_PX)
                    if width:  # a width of 0 is fitted to the caption
                        self.assertLessEqual(abs(w - width), MAX_BOX_ERROR_PX)
                    else:
                        self.assertGreater(w, 0)
                    element = page.control(name)
                    if kind == "TEdit":
                        self.assertTrue(element.get_attribute("aria-label"), "an accessible name")
                        self.assertEqual(element.get_property("value"), "")
                    else:
                        self.assertEqual(element.get_property("textContent"), caption)
            order = page.js("return [...document.querySelectorAll('[tabindex]')]"
                            ".filter(e => e.tabIndex > 0).sort((p, q) => p.tabIndex - q.tabIndex)"
                            ".map(e => e.id)")
            self.assertEqual(order, TAB_ORDER)
            self.assertEqual(page.js("return getComputedStyle(document.getElementById('Button1')).cursor"),
                             "col-resize")
            self.assertEqual(page.js("return getComputedStyle(document.getElementById('Button2')).cursor"),
                             "help")
        finally:
            page.finish()

    def test_keys_move_and_click_as_in_the_window(self):
        page = PageSession(self)
        try:
            keys = page.driver.switch_to
            page.control("Button1").send_keys(Keys.ARROW_RIGHT)  # from ESCI to Calcola
            self.assertEqual(page.active_id(), "Button2")
            keys.active_element.send_keys(Keys.ARROW_DOWN)  # to N° cicli
            self.assertEqual(page.active_id(), "Edit3")
            page.control("Button1").send_keys(Keys.ARROW_LEFT)  # back to X
            self.assertEqual(page.active_id(), "Edit2")
            keys.active_element.send_keys(Keys.SHIFT, Keys.TAB)  # from X back to a
            self.assertEqual(page.active_id(), "Edit1")
            keys.active_element.send_keys(Keys.SHIFT, Keys.TAB)  # wraps around to Scegli
            self.assertEqual(page.active_id(), "Edit12")
            # Up and Down in a box move the caret as Left and Right do.
            box = page.control("Edit1")
            box.send_keys("123")
            box.send_keys(Keys.ARROW_UP, Keys.ARROW_UP)
            self.assertEqual(box.get_property("selectionStart"), 1)
            box.send_keys(Keys.ARROW_DOWN)
            self.assertEqual(box.get_property("selectionStart"), 2)
            # Entering a box by the keyboard selects its whole text.
            keys.active_element.send_keys(Keys.SHIFT, Keys.TAB)
            keys.active_element.send_keys(Keys.TAB)
            self.assertEqual([box.get_property("selectionStart"), box.get_property("selectionEnd")], [0, 3])
            # Enter in a box and Escape click nothing: no default button, no cancel button.
            box.send_keys(Keys.ENTER, Keys.ESCAPE)
            self.assertEqual(page.value("Edit2"), "")
            self.assertEqual(page.value("Edit12"), "", "Calcola did not run: the choice is not repaired")
            self.assertFalse(page.control("error-box").get_property("open"))
            # Space on a focused button clicks it: Calcola on empty boxes is 0/0, an invalid operation.
            page.control("Edit1").clear()
            page.control("Button2").send_keys(Keys.SPACE)
            self.assertEqual(page.control("error-text").text, "Invalid floating point operation.")
            self.assertEqual(page.value("Edit12"), "1")
        finally:
            page.finish()

    def test_italian_browser_reads_and_shows_the_decimal_comma(self):
        page = PageSession(self, italian=True)
        try:
            self.assertEqual(page.js("return document.documentElement.dataset.decimalMark"), ",")
            page.type_example_in_tab_order()
            page.click_calcola()
            self.assertEqual(page.value("Edit2"), EXPECTED["comma"]["x"])
            self.assertIn(",", page.value("Edit2"))
            self.assertEqual(page.value("Edit3"), EXPECTED["comma"]["cycles"])
            # "1.5" is no number with the comma: its error box quotes it.
            page.control("Edit1").clear()
            page.control("Edit1").send_keys("0.5")
            page.click_calcola()
            self.assertEqual(page.control("error-text").text, EXPECTED["comma"]["point_text_error"])
            page.driver.save_screenshot(os.path.join(ARTEFACTS, "web-page-italian-error.png"))
        finally:
            page.finish()


if __name__ == "__main__":
    unittest.main(verbosity=2)
