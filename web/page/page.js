// The page's side of Zerocorda: it builds the window's form from the layout table the module
// exports, reads and writes the boxes around the module's Calculate command, shows the error box,
// keeps the window's keys, and draws the plot and the trace of the last calculation.
"use strict";

(function () {
  const FACE = "Zerocorda Sans";
  const FONT_FILE = "fonts/LiberationSans-Bold.ttf";

  // The system colours of the layout table, as the page's own system colours.
  const SYSTEM_COLOURS = {
    clActiveCaption: "Highlight",
    clWindow: "Field",
    clBtnFace: "ButtonFace",
  };
  const CURSORS = { crHSplit: "col-resize", crHelp: "help" };

  let module = null;
  let fontMetrics = null;
  const measureContext = document.createElement("canvas").getContext("2d");
  const controls = {}; // by control name
  let tabStops = []; // in tab order

  // Ascender, descender and line gap of the font file's horizontal header, in font units.
  function readFontMetrics(bytes) {
    const view = new DataView(bytes);
    const tables = {};
    const count = view.getUint16(4);
    for (let i = 0; i < count; i++) {
      const at = 12 + 16 * i;
      const tag = String.fromCharCode(
        view.getUint8(at), view.getUint8(at + 1), view.getUint8(at + 2), view.getUint8(at + 3));
      tables[tag] = view.getUint32(at + 8);
    }
    return {
      unitsPerEm: view.getUint16(tables.head + 18),
      ascender: view.getInt16(tables.hhea + 4),
      descender: view.getInt16(tables.hhea + 6),
      lineGap: view.getInt16(tables.hhea + 8),
    };
  }

  async function loadFont() {
    const response = await fetch(FONT_FILE);
    const bytes = await response.arrayBuffer();
    fontMetrics = readFontMetrics(bytes);
    const face = new FontFace(FACE, bytes, { weight: "700" });
    await face.load();
    document.fonts.add(face);
  }

  function cssFont(characterHeight) {
    return "bold " + characterHeight + 'px "' + FACE + '"';
  }

  // A line's height as the desktop window measures it: ascent, descent and line gap, each
  // rounded up to whole pixels.
  function measureTextHeight(characterHeight) {
    const scale = characterHeight / fontMetrics.unitsPerEm;
    return Math.ceil(fontMetrics.ascender * scale) + Math.ceil(-fontMetrics.descender * scale) +
      Math.ceil(Math.max(0, fontMetrics.lineGap) * scale);
  }

  function measureTextWidth(characterHeight, text) {
    measureContext.font = cssFont(characterHeight);
    return Math.ceil(measureContext.measureText(text).width);
  }

  function colour(name) {
    return SYSTEM_COLOURS[name] || name;
  }

  // The argument goes to the module's heap, not its stack: a box may hold any length of text.
  function call(name, argument) {
    if (argument === undefined) return module.ccall(name, "string", [], []);
    const size = module.lengthBytesUTF8(argument) + 1;
    const pointer = module._malloc(size);
    try {
      module.stringToUTF8(argument, pointer, size);
      return module.ccall(name, "string", ["number"], [pointer]);
    } finally {
      module._free(pointer);
    }
  }

  function createControl(control) {
    let element;
    if (control.kind === "TLabel") {
      element = document.createElement("div");
      element.className = "label";
      element.textContent = control.caption;
    } else if (control.kind === "TEdit") {
      element = document.createElement("input");
      element.type = "text";
      element.autocomplete = "off";
      element.spellcheck = false;
      element.setAttribute("aria-label", control.box.role);
      element.dataset.protocolName = control.box.protocolName;
    } else {
      element = document.createElement("button");
      element.type = "button";
      element.textContent = control.caption;
    }
    element.id = control.name;
    element.dataset.control = control.name;
    const style = element.style;
    style.left = control.placed.left + "px";
    style.top = control.placed.top + "px";
    style.width = control.placed.width + "px";
    style.height = control.placed.height + "px";
    style.fontSize = control.characterHeight + "px";
    style.color = colour(control.text);
    style.backgroundColor = colour(control.background);
    if (control.underline) style.textDecoration = "underline";
    if (CURSORS[control.cursor]) style.cursor = CURSORS[control.cursor];
    if (control.tabOrder !== null) element.tabIndex = control.tabOrder + 1;
    return element;
  }

  function buildForm(layout) {
    const win = document.getElementById("window");
    const client = document.getElementById("client");
    const form = document.getElementById("form");
    const frame = 4;
    const titleHeight = 26;
    win.style.width = layout.form.width + "px";
    win.style.height = layout.form.height + "px";
    client.style.width = layout.form.width - 2 * frame + "px";
    client.style.height = layout.form.height - 2 * frame - titleHeight + "px";
    client.style.backgroundColor = colour(layout.form.background);
    client.style.color = colour(layout.form.text);
    form.style.width = layout.extent.width + "px";
    form.style.height = layout.extent.height + "px";
    document.getElementById("window-caption").textContent = layout.form.caption;
    // Labels first, so that the boxes and buttons lie above them where they meet.
    const stops = [];
    for (const control of layout.controls) {
      const element = createControl(control);
      controls[control.name] = element;
      if (control.tabOrder !== null) stops[control.tabOrder] = element;
    }
    for (const control of layout.controls)
      if (control.tabOrder === null) form.appendChild(controls[control.name]);
    for (const element of stops) form.appendChild(element);
    tabStops = stops;
  }

  // Keyboard: Tab wraps around the window's tab stops; arrows on a button move as Tab does; Up
  // and Down in a box move the caret as Left and Right; a box entered by the keyboard selects
  // its whole text; PageUp and PageDown do nothing. Escape, which does nothing in the window, lets
  // the keyboard leave it for the last calculation's details (Tab alone never leaves it).
  function focusStop(element) {
    element.focus();
    if (element.tagName === "INPUT") element.select();
  }

  function step(from, by) {
    const at = tabStops.indexOf(from);
    return tabStops[(at + by + tabStops.length) % tabStops.length];
  }

  function moveCaret(input, by, extend) {
    const start = input.selectionStart;
    const end = input.selectionEnd;
    const backward = input.selectionDirection === "backward";
    if (!extend) {
      let at;
      if (start !== end) at = by < 0 ? start : end;
      else at = Math.min(input.value.length, Math.max(0, start + by));
      input.setSelectionRange(at, at);
      return;
    }
    let anchor = backward ? end : start;
    let focus = backward ? start : end;
    if (start === end) anchor = focus = start;
    focus = Math.min(input.value.length, Math.max(0, focus + by));
    if (focus < anchor) input.setSelectionRange(focus, anchor, "backward");
    else input.setSelectionRange(anchor, focus, "forward");
  }

  function onKeyDown(event) {
    const target = event.target;
    if (!tabStops.includes(target)) return;
    if (event.key === "Tab" && !event.ctrlKey && !event.altKey && !event.metaKey) {
      event.preventDefault();
      focusStop(step(target, event.shiftKey ? -1 : 1));
    } else if (target.tagName === "BUTTON" &&
      ["ArrowRight", "ArrowDown", "ArrowLeft", "ArrowUp"].includes(event.key)) {
      event.preventDefault();
      const forward = event.key === "ArrowRight" || event.key === "ArrowDown";
      focusStop(step(target, forward ? 1 : -1));
    } else if (target.tagName === "INPUT" && (event.key === "ArrowUp" || event.key === "ArrowDown")) {
      event.preventDefault();
      moveCaret(target, event.key === "ArrowUp" ? -1 : 1, event.shiftKey);
    } else if (event.key === "PageUp" || event.key === "PageDown") {
      event.preventDefault();
    } else if (event.key === "Escape") {
      const extras = document.getElementById("extras");
      if (!extras.hidden) {
        event.preventDefault();
        extras.focus();
      }
    }
  }

  // The boxes as the module reads them, by control name.
  function boxTexts() {
    const texts = {};
    for (const name in controls)
      if (controls[name].tagName === "INPUT") texts[name] = controls[name].value;
    return texts;
  }

  function calculate() {
    const request = JSON.stringify(boxTexts());
    const started = performance.now();
    const outcome = JSON.parse(call("zc_calculate", request));
    const elapsed = performance.now() - started;
    // A text written by the command replaces the box's only where it differs, as the window's
    // boxes do (an equal text keeps the caret and the selection).
    for (const name in outcome.boxes) {
      const box = controls[name];
      if (box.value !== outcome.boxes[name]) box.value = outcome.boxes[name];
    }
    window.zerocordaLastCalculationMs = elapsed;
    document.getElementById("timing").textContent =
      "Calcola ran in " + elapsed.toFixed(2) + " ms in this page.";
    showExtras();
    if (outcome.error) showError(outcome.error);
  }

  let focusBeforeError = null;

  function showError(error) {
    const box = document.getElementById("error-box");
    focusBeforeError = document.activeElement;
    document.getElementById("error-caption").textContent = error.caption;
    document.getElementById("error-text").textContent = error.text;
    box.dataset.className = error.className;
    box.showModal();
    document.getElementById("error-ok").focus();
  }

  function closeError() {
    const box = document.getElementById("error-box");
    if (box.open) box.close();
  }

  function onErrorClosed() {
    if (focusBeforeError && document.contains(focusBeforeError)) focusBeforeError.focus();
    focusBeforeError = null;
  }

  function cell(row, text, header) {
    const element = document.createElement(header ? "th" : "td");
    if (header) element.scope = "row";
    element.textContent = text;
    row.appendChild(element);
  }

  function showTrace(trace) {
    const summary = document.getElementById("trace-summary");
    const body = document.querySelector("#trace tbody");
    summary.textContent = "";
    body.textContent = "";
    if (!trace || !trace.initial) {
      summary.textContent = "No initial chord: the calculation ended before it.";
      return;
    }
    const lines = [
      ["F(a)", trace.initial.fa], ["F(b)", trace.initial.fb],
      ["x0 (initial chord)", trace.initial.x0], ["F(x0)", trace.initial.fx0],
      ["fixed end", trace.initial.fixedEnd],
    ];
    const list = document.createElement("dl");
    for (const [name, value] of lines) {
      const term = document.createElement("dt");
      term.textContent = name;
      const description = document.createElement("dd");
      description.textContent = value;
      list.append(term, description);
    }
    summary.appendChild(list);
    const addRow = (values) => {
      const row = document.createElement("tr");
      values.forEach((value, i) => cell(row, String(value), i === 0));
      body.appendChild(row);
    };
    for (const values of trace.rows) addRow(values);
    if (trace.cycles > trace.rows.length) {
      const gap = document.createElement("tr");
      gap.className = "gap";
      const td = document.createElement("td");
      td.colSpan = 4;
      td.textContent = (trace.cycles - trace.rows.length - 1) + " cycles not listed";
      gap.appendChild(td);
      body.appendChild(gap);
      addRow(trace.last.row);
    }
    if (trace.last) {
      const after = document.createElement("p");
      after.textContent = "x after cycle " + trace.last.row[0] + " = " + trace.last.next;
      summary.appendChild(after);
    }
  }

  function showExtras() {
    document.getElementById("extras").hidden = false;
    const plot = document.getElementById("plot");
    const svg = new DOMParser().parseFromString(call("zc_last_plot_svg"), "image/svg+xml");
    plot.replaceChildren(document.importNode(svg.documentElement, true));
    showTrace(JSON.parse(call("zc_last_trace")));
    showComparison(JSON.parse(call("zc_last_comparison")));
  }

  function showComparison(comparison) {
    const body = document.querySelector("#comparison tbody");
    body.textContent = "";
    if (!comparison) return;
    for (const method of comparison.methods) {
      const row = document.createElement("tr");
      row.dataset.xHex = method.x_hex || "";
      let evaluations = method.evaluations === null ? "-" : String(method.evaluations);
      if (method.derivative_evaluations > 0) evaluations += " + " + method.derivative_evaluations + " F'";
      const notes = [];
      if (method.problem) notes.push(method.problem);
      if (method.outside_interval) notes.push("X lies outside [a, b]");
      if (method.sin_cos_taken_as_0) notes.push("F evaluated at |x| >= 2^63, where sin and cos are taken as 0");
      [method.method, method.shown === null ? "-" : method.shown, String(method.cycles), evaluations,
        method.converged ? "yes" : "no", notes.join("; ")].forEach((text, i) => cell(row, text, i === 0));
      body.appendChild(row);
    }
  }

  // ESCI ends the program on the desktop; a page cannot close itself, so the window goes away
  // as it would, and the page offers to open it again, fresh (its boxes empty, as at start).
  function exitProgram() {
    document.getElementById("window").hidden = true;
    document.getElementById("extras").hidden = true;
    document.getElementById("ended").hidden = false;
    document.getElementById("reopen").focus();
  }

  // The Calculate command's road run a few times on boxes of the module's own (the window's stay
  // untouched): WebAssembly is compiled when first run and optimised once it has run a few times,
  // which would otherwise make the first click several times slower than the next.
  function rehearse() {
    const example = JSON.stringify({ Edit12: "1", Edit1: "0", Edit5: "2", Edit9: "1", Edit11: "-2" });
    for (let i = 0; i < 5; i++) call("zc_rehearse", example);
    call("zc_rehearse", JSON.stringify({ Edit1: "?" }));
  }

  function decimalSeparator() {
    const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
    const decimal = parts.find((part) => part.type === "decimal");
    return decimal ? decimal.value : ".";
  }

  async function start() {
    const [loaded] = await Promise.all([createZerocorda(), loadFont()]);
    module = loaded;
    module.measureTextHeight = measureTextHeight;
    module.measureTextWidth = measureTextWidth;
    const mark = module.ccall("zc_set_decimal_separator", "number", ["string"], [decimalSeparator()]);
    document.documentElement.dataset.decimalMark = String.fromCharCode(mark);
    buildForm(JSON.parse(call("zc_layout")));
    rehearse();
    document.getElementById("form").addEventListener("keydown", onKeyDown);
    controls.Button2.addEventListener("click", calculate);
    controls.Button1.addEventListener("click", exitProgram);
    document.getElementById("error-ok").addEventListener("click", closeError);
    document.getElementById("error-box").addEventListener("close", onErrorClosed);
    document.getElementById("reopen").addEventListener("click", () => location.reload());
    document.getElementById("loading").hidden = true;
    focusStop(tabStops[0]);
    performance.mark("zerocorda-form-ready");
    document.documentElement.dataset.ready = "true";
  }

  start().catch((error) => {
    document.getElementById("loading").textContent = "Zerocorda could not start: " + error;
    throw error;
  });
})();
