/*
 * Wraps a CLI11 app behind a pointer to keep its types out of the header. The root object owns its
 * app, while a subcommand points at one owned by the parent's app. Options are bound to the
 * caller's variables by reference, so those must outlive `Parse`, which fills them in.
 */
#include "engine/platform/command_line.h"

#include <CLI/CLI.hpp>

namespace engine {

// `ownedApp` stays null for a subcommand; `app` is set for both kinds.
struct CommandLine::Impl {
  std::unique_ptr<CLI::App> ownedApp;
  CLI::App* app = nullptr;
};

CommandLine::CommandLine(std::string program, std::string description)
    : owned_(std::make_unique<Impl>()), impl_(owned_.get()) {
  impl_->ownedApp = std::make_unique<CLI::App>(std::move(description), std::move(program));
  impl_->app = impl_->ownedApp.get();
}

CommandLine::CommandLine(std::unique_ptr<Impl> impl)
    : owned_(std::move(impl)), impl_(owned_.get()) {}

CommandLine::~CommandLine() = default;

void CommandLine::SetVersion(const std::string& version) {
  impl_->app->set_version_flag("--version", version);
}

void CommandLine::AddOption(const std::string& name, std::string& value, const std::string& help,
                            const std::string& shownDefault) {
  auto* option = impl_->app->add_option(name, value, help);
  // Changes the text shown in the help, not `value` itself.
  if (!shownDefault.empty()) option->default_str(shownDefault);
}

void CommandLine::AddOption(const std::string& name, long long& value, const std::string& help) {
  impl_->app->add_option(name, value, help);
}

void CommandLine::AddFlag(const std::string& name, bool& value, const std::string& help) {
  impl_->app->add_flag(name, value, help);
}

void CommandLine::AddPositional(const std::string& name, std::string& value,
                                const std::string& help) {
  impl_->app->add_option(name, value, help)->required();
}

CommandLine& CommandLine::AddSubcommand(const std::string& name, const std::string& help) {
  auto impl = std::make_unique<Impl>();
  impl->app = impl_->app->add_subcommand(name, help);  // the parent's app owns it
  subcommands_.push_back(std::unique_ptr<CommandLine>(new CommandLine(std::move(impl))));
  // The vector holds pointers, so this reference stays valid when more subcommands are added.
  return *subcommands_.back();
}

bool CommandLine::Chosen() const { return impl_->app->parsed(); }

void CommandLine::RequireSubcommand() { impl_->app->require_subcommand(1); }

std::optional<int> CommandLine::Parse(int argc, char** argv) {
  try {
    impl_->app->parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 throws for --help and --version too; `exit` prints the fitting text and returns 0 for
    // those.
    return impl_->app->exit(error);
  }
  return std::nullopt;
}

}  // namespace engine
