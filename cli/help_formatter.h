#pragma once
// The help texts of zerocorda-cli laid out as a manual page's synopsis: the usage lines first,
// naming every option of every command, then the description, the options with their
// explanations wrapped to the terminal's usual 80 columns, and the footer.
#include <CLI/CLI.hpp>
#include <string>

namespace zerocorda {

class SynopsisFormatter : public CLI::Formatter {
 public:
  SynopsisFormatter();

  std::string make_help(const CLI::App* app, std::string name,
                        CLI::AppFormatMode mode) const override;
  // "Usage: NAME [--opt TEXT] ...", one line a subcommand when the program has any, wrapped
  // under its own start.
  std::string make_usage(const CLI::App* app, std::string name) const override;
  std::string make_option(const CLI::Option* option, bool isPositional) const override;
};

}  // namespace zerocorda
