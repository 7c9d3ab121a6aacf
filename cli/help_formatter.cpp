#include "cli/help_formatter.h"

#include <sstream>
#include <vector>

namespace zerocorda {

namespace {

constexpr std::size_t kLineWidth = 80;
constexpr std::size_t kOptionColumn = 24;

// Words joined by spaces into lines of at most kLineWidth columns (a longer word stands alone);
// the text starts at column `start`, and a continuation line with `indent` spaces.
std::string Wrap(const std::vector<std::string>& words, std::size_t start, std::size_t indent) {
  std::string text;
  std::size_t column = start;
  bool lineEmpty = true;
  for (const std::string& word : words) {
    if (!lineEmpty && column + 1 + word.size() > kLineWidth) {
      text += '\n' + std::string(indent, ' ');
      column = indent;
      lineEmpty = true;
    }
    if (!lineEmpty) {
      text += ' ';
      ++column;
    }
    text += word;
    column += word.size();
    lineEmpty = false;
  }
  return text;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// "--name" and, for an option that takes a value, " TEXT".
std::string LongForm(const CLI::Option* option) {
  const std::vector<std::string>& longNames = option->get_lnames();
  std::string form = longNames.empty() ? "-" + option->get_snames().front() : "--" + longNames[0];
  const std::string value =
      option->get_option_text().empty() ? option->get_type_name() : option->get_option_text();
  if (!value.empty()) form += ' ' + value;
  return form;
}

// Every option but --help, each in brackets: none is required.
std::vector<std::string> OptionSynopsis(const CLI::App* app) {
  std::vector<std::string> words;
  for (const CLI::Option* option :
       app->get_options([app](const CLI::Option* o) { return o != app->get_help_ptr(); }))
    words.push_back("[" + LongForm(option) + "]");
  return words;
}

}  // namespace

SynopsisFormatter::SynopsisFormatter() {
  column_width(kOptionColumn);
}

std::string SynopsisFormatter::make_help(const CLI::App* app, std::string name,
                                         CLI::AppFormatMode mode) const {
  if (mode == CLI::AppFormatMode::Sub) return make_expanded(app);
  std::ostringstream out;
  out << make_usage(app, name) << '\n';
  std::string description = make_description(app);
  while (!description.empty() && description.back() == '\n') description.pop_back();
  if (!description.empty()) out << description << '\n';
  out << make_positionals(app) << make_groups(app, mode) << make_subcommands(app, mode);
  const std::string footer = make_footer(app);
  if (!footer.empty()) out << '\n' << footer;
  return out.str();
}

std::string SynopsisFormatter::make_usage(const CLI::App* app, std::string name) const {
  const std::string label = get_label("Usage") + ": ";
  const std::string margin(label.size(), ' ');
  std::string usage;
  const auto addLine = [&](const std::string& command, const std::vector<std::string>& words) {
    usage += (usage.empty() ? label : margin) + command;
    const std::size_t start = margin.size() + command.size();
    if (!words.empty()) usage += ' ' + Wrap(words, start + 1, start + 1);
    usage += '\n';
  };
  const std::vector<const CLI::App*> subcommands = app->get_subcommands({});
  for (const CLI::App* sub : subcommands)
    addLine(name + ' ' + sub->get_name(), OptionSynopsis(sub));
  if (subcommands.empty()) {
    addLine(name, OptionSynopsis(app));
  } else {
    // The program's own options (--help, --version) stand alone.
    std::string alternatives;
    for (const CLI::Option* option : app->get_options())
      alternatives += (alternatives.empty() ? "" : " | ") + LongForm(option);
    if (!alternatives.empty()) addLine(name, {alternatives});
  }
  return usage;
}

std::string SynopsisFormatter::make_option(const CLI::Option* option, bool isPositional) const {
  std::string left = "  " + make_option_name(option, isPositional) + make_option_opts(option);
  const std::string description = make_option_desc(option);
  if (description.empty()) return left + '\n';
  if (left.size() + 1 > kOptionColumn)
    left += '\n' + std::string(kOptionColumn, ' ');
  else
    left.resize(kOptionColumn, ' ');
  return left + Wrap(Words(description), kOptionColumn, kOptionColumn) + '\n';
}

}  // namespace zerocorda
