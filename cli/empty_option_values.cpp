#include "cli/empty_option_values.h"

#include <string_view>

namespace zerocorda {

namespace {

bool TakesValue(const CLI::App& app, const std::string& name) {
  for (const CLI::App* command : app.get_subcommands({})) {
    if (TakesValue(*command, name)) return true;
  }
  const CLI::Option* option = app.get_option_no_throw(name);
  return option != nullptr && option->get_expected_min() > 0;
}

}  // namespace

std::vector<std::string> SplitEmptyOptionValues(const CLI::App& app, int argc,
                                                const char* const* argv) {
  std::vector<std::string> arguments;
  bool optionsEnded = false;
  for (int i = 0; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (i > 0 && !optionsEnded) {
      if (argument == "--") optionsEnded = true;
      const std::string name(argument.substr(0, argument.size() - 1));
      if (argument.size() > 3 && argument.starts_with("--") && argument.ends_with('=') &&
          name.find('=') == std::string::npos && TakesValue(app, name)) {
        arguments.push_back(name);
        arguments.emplace_back();
        continue;
      }
    }
    arguments.emplace_back(argument);
  }
  return arguments;
}

}  // namespace zerocorda
