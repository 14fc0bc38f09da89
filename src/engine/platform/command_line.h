// A command line parser for the game and its tools: options, flags and
// subcommands, with --help and --version written for the user.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class CommandLine {
 public:
  CommandLine(std::string program, std::string description);
  ~CommandLine();
  CommandLine(const CommandLine&) = delete;
  CommandLine& operator=(const CommandLine&) = delete;

  void SetVersion(const std::string& version);
  void AddOption(const std::string& name, std::string& value, const std::string& help,
                 const std::string& shownDefault = "");
  void AddOption(const std::string& name, long long& value, const std::string& help);
  void AddFlag(const std::string& name, bool& value, const std::string& help);
  // A required value after the options ("drive FILE").
  void AddPositional(const std::string& name, std::string& value, const std::string& help);
  // A subcommand with options of its own; `Chosen` tells whether it was used.
  CommandLine& AddSubcommand(const std::string& name, const std::string& help);
  bool Chosen() const;
  void RequireSubcommand();

  // Parses; returns an exit code when the program should stop now (after --help,
  // --version or an error, which it has printed), or nothing to go on.
  std::optional<int> Parse(int argc, char** argv);

 private:
  struct Impl;
  explicit CommandLine(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> owned_;
  Impl* impl_;
  std::vector<std::unique_ptr<CommandLine>> subcommands_;
};

}  // namespace engine
