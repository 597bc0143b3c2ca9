// vuror-scenario: plays a Lua file against the real client, off-screen.

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <cstdio>

#include "scenario/ScenarioRun.h"

// Only a mistake in the option table can throw before the try, and that should end the program loudly.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    using namespace vuror;
    scenario::HarnessOptions options;
    std::filesystem::path file;
    // Used only for its parsing of the size and the web address; the results are copied into
    // options, which is what the harness gets.
    ClientOptions window;

    CLI::App program("Plays a Lua file against the real client, off-screen.");
    program.add_option("file", file, "The scenario")->required()->check(CLI::ExistingFile);
    // The default shown in the help text is read from options at this point, so it follows
    // HarnessOptions.
    program.add_option("--package", options.package, "The package to run")->capture_default_str();
    program.add_option("--data", options.data, "The folder for downloads and settings; a fresh one by default");
    program.add_option("--seed", options.seed, "The same seed plays the same game")->capture_default_str();
    program
        .add_option(
            "--size", [&](const CLI::results_t& size) { return window.SetSize(size.front()); }, "The screen's size")
        ->type_name("WxH");
    // The {false} is the value the flag stores: passing --no-draw sets draws to false, and leaving
    // it out keeps the default.
    program.add_flag("--no-draw{false}", options.draws, "Draw nothing");
    program.add_flag("--real-time", options.realTime, "Run on the system's clock");
    program
        .add_option(
            "--web",
            [&](const CLI::results_t& url) {
                // Returning false makes CLI11 reject the argument as a parse error, so
                // options.webUrl changes only for an accepted address.
                if (!window.SetWebUrl(url.front())) return false;
                options.webUrl = window.webUrl;
                return true;
            },
            "A web server to use in place of its own")
        ->type_name("URL");
    program.add_flag("--update", options.agreesToUpdate, "Agree when the update screen asks to download");
    // This macro returns from main on a bad argument, and also after --help, with CLI11's exit
    // code.
    CLI11_PARSE(program, argc, argv);
    // Copied even without --size, so ClientOptions supplies the default screen size.
    options.width = window.width;
    options.height = window.height;

    try {
        scenario::ClientHarness harness(options);
        harness.echo = [](LogKind kind, std::string_view line) {
            fmt::print("{}{}\n", kind == LogKind::Error ? "error: " : "", line);
        };
        scenario::RunScenario(harness, file);
    } catch (const std::exception& error) {
        // Piped stdout is usually buffered; flushing first keeps the echoed lines ahead of the
        // error.
        std::fflush(stdout);
        fmt::print(stderr, "vuror-scenario: {}\n", error.what());
        return 1;
    }
    return 0;
}
