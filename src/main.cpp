// vuror: the client.

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/Client.h"
#include "platform/os/Application.h"

int main(int argc, char** argv) {
    using namespace vuror;
    try {
        // The defaults are set before the options are declared, because capture_default_str takes
        // the values for the help text at that moment.
        ClientOptions options{.package = Application::ProgramFolder().parent_path() / "sample",
                              .data = Application::DefaultPersistentPath()};

        CLI::App program("The VurorUdidaz client.");
        program.add_option("--package", options.package, "The package to run")->capture_default_str();
        program.add_option("--data", options.data, "The folder for downloads and settings")->capture_default_str();
        // The callback's result decides whether the text is accepted: on false CLI11 reports an
        // error, and the client does not start with the default instead.
        program
            .add_option(
                "--size", [&](const CLI::results_t& size) { return options.SetSize(size.front()); },
                "The window's size")
            ->type_name("WxH");
        program
            .add_option(
                "--web", [&](const CLI::results_t& url) { return options.SetWebUrl(url.front()); },
                "The web server to ask in place of the package's, such as one moved with vuror-devserver --web-port")
            ->type_name("URL");
        program.add_flag("--report-ui", options.reportsUi,
                         "Log the open views, the battle and where each button can be clicked, for a program that "
                         "drives the window");
        // Returns from main by itself after --help or a bad argument, with CLI11's exit code, so
        // no client is made then.
        CLI11_PARSE(program, argc, argv);

        // Stored before the client exists, so that its constructor can already read it.
        Application::facts().commandLine.assign(argv, argv + argc);
        Client(options).Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "vuror: {}\n", error.what());
        return 1;
    }
    return 0;
}
