/*
 * Runs the packer from the command line: it reads the options, packs the content folders into the
 * output package and prints a summary of bundle sizes. With --publish it also adds the package to
 * a content-server folder, and the summary then covers what that update sends. A failure in this
 * work goes to stderr and gives exit code 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/AllTypes.h"
#include "data/PerformData.h"
#include "pack/Packer.h"
#include "platform/base/TypeRegistry.h"
#include "platform/script/ScriptState.h"

using namespace vuror;  // NOLINT(google-build-using-namespace): the program's one file

// Only a mistake in the option table can throw before the try, and that should end the program loudly.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    pack::PackOptions options;
    std::filesystem::path serverFolder;
    std::filesystem::path basePackage;

    CLI::App program("Turns content folders into a package.");
    program.add_option("content", options.folders.roots, "Content folders; a later one's files replace an earlier's")
        ->required();
    program.add_option("-o,--output", options.output, "The package folder to write")->required();
    program.add_option("--builtin", options.folders.builtin, "The built-in resources")->capture_default_str();
    program.add_option("--font", options.folders.font, "The font to copy in")->capture_default_str();
    program.add_option("--data-version", options.dataVersion, "Replaces the data version of content.json");
    auto* publish = program.add_option("--publish", serverFolder, "Also add it to this content-server folder");
    // The parser refuses --base without --publish, so a base package never goes unnoticed in a run
    // that only packs.
    program.add_option("--base", basePackage, "Publish only what differs from this package")->needs(publish);
    // The macro itself returns from main on --help or a bad option, with CLI11's exit code, so
    // nothing below runs then.
    CLI11_PARSE(program, argc, argv);

    try {
        RegisterAllTypes(TypeRegistry::Instance());
        // options.checkScript is made from this state, which therefore has to live until Pack
        // returns.
        ScriptState scripts;
        options.checkScript = pack::SyntaxCheck(scripts);
        options.checkPerforms = &CheckPerformTable;
        pack::Pack(options);
        if (serverFolder.empty()) {
            const std::string heading = fmt::format("Packed {}:", options.output.string());
            fmt::print("{}", pack::Summary(heading, pack::PackageBundles(options.output)));
        } else {
            // basePackage stays empty unless --base was given, which also selects the heading
            // below.
            const std::vector<pack::BundleSize> sent = pack::PublishUpdate(options.output, serverFolder, basePackage);
            const std::string heading =
                basePackage.empty() ? fmt::format("The update in {} sends:", serverFolder.string())
                                    : fmt::format("The update in {} sends what differs from {}:", serverFolder.string(),
                                                  basePackage.string());
            fmt::print("{}", pack::Summary(heading, sent));
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "vuror-pack: {}\n", error.what());
        return 1;
    }
    return 0;
}
