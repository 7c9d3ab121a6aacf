#pragma once
// "--name=" with nothing after the '=' names the empty text, as "--name ''" does. CLI11 reads it
// as "--name" alone, and an option that needs a value then takes the next argument whatever it
// is: "solve --choice= --json" would read "--json" as the choice.
#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace zerocorda {

// The arguments (argv[0] included) with each "--name=" of an option of `app` or of its commands
// that takes a value split into "--name" and "". Flags, which read "--name=" as given, and
// everything after "--" stay as they are.
std::vector<std::string> SplitEmptyOptionValues(const CLI::App& app, int argc,
                                                const char* const* argv);

}  // namespace zerocorda
