// velmar: the program's entry. Hands its commands (`velmar calc ...`) to the command line;
// otherwise reads its one optional argument (or `open CASEFILE`, whose case the command line
// reads), checks that it runs in a terminal, takes the terminal over and runs Velmar; every way
// out gives the terminal back.

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>

#include "app/app.h"
#include "cli/command_line.h"
#include "platform/environment.h"
#include "platform/terminal_platform.h"
#include "platform/fatal.h"
#include "platform/standard_error.h"
#include "platform/standard_streams.h"

namespace {

// Printed on --help and -h, directly followed by the command line's own help. The variables named
// here are read in different places, so a change in how one is handled must be repeated in this
// text by hand.
constexpr const char* kHelp =
    "velmar - a calculator for traffic-accident reconstruction\n"
    "\n"
    "Usage: velmar                start Velmar in this terminal\n"
    "       velmar open CASEFILE  start it in the damage module, the case in its form\n"
    "       velmar --help         show this text (-h too)\n"
    "       velmar --version      show the version\n"
    "\n"
    "Velmar runs full screen in a terminal of at least 80 columns and 24 lines: its\n"
    "80x25 screen shows through 24 rows that follow what you work on. It takes the\n"
    "keyboard (F1 help, F10 end of input, Esc) and, where the terminal reports one,\n"
    "the mouse. Choose QUIT in the main menu to end it.\n"
    "\n"
    "Environment:\n"
    "  COMSPEC    the command interpreter that \"Exit to DOS\" starts\n"
    "  SHELL      the command interpreter when COMSPEC is not set (else /bin/sh)\n"
    "  NO_COLOR   when set and not empty, a monochrome display\n"
    "  ESCDELAY   milliseconds to wait for the rest of a key sequence after Esc\n"
    "             (default 25)\n"
    "  TERM       the terminal type\n"
    "  VELMAR_GRAPHICS  how the damage picture is shown: kitty, sixel, iterm or\n"
    "             symbols (unset: the best the terminal reports, else symbols)\n"
    "  VELMAR_PRINTER   where printed pictures go: a device or file, to which each\n"
    "             job is appended, or |command, run through /bin/sh with the job on\n"
    "             its input (for instance \"|lp -d laser -o raw\" or\n"
    "             \"|nc -N printer 9100\")\n"
    "  VELMAR_UNITS     si: velmar calc and damage show each result's SI figure too\n"
    "             (as --units si)\n";

// Writes to stderr, leaving stdout empty for a caller that captures it, and returns the exit
// status for main to pass on.
int Usage(const char* arg) {
    std::fprintf(stderr, "velmar: unknown argument '%s' (try velmar --help)\n", arg);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Tested before anything looks at the terminal, so a calculation or report also works with its
    // input or output redirected.
    if (argc > 1 && velmar::cli::IsCommandLineCommand(argv[1])) {
        velmar::platform::StandardStreams streams;
        const velmar::cli::CommandEnvironment environment{velmar::platform::EnvironmentValue("VELMAR_UNITS")};
        // The range starts at argv + 1, so the command word itself is the first argument and the
        // program name is left out.
        return velmar::cli::RunCommandLine({argv + 1, argv + argc}, streams.in(), streams.out(), streams.err(),
                                           environment);
    }
    // The case is read, and refused where it cannot be opened, before the screen is taken.
    std::optional<velmar::damage::DamageCase> opened;
    if (argc > 1 && argv[1] == velmar::cli::kOpenCommand) {
        velmar::cli::OpenRequest request;
        {
            // The inner block ends the life of these streams before the terminal platform is
            // created; request is declared outside it because the result is still needed.
            velmar::platform::StandardStreams streams;
            request = velmar::cli::ReadOpenCommand({argv + 2, argv + argc}, streams.out(), streams.err());
        }
        // Without a case there is nothing to start with, so the status set while reading becomes
        // the exit code.
        if (!request.opened) return request.status;
        // Moved to the outer variable because request ends with this branch, while RunVelmar gets
        // a pointer to the case and uses it for as long as it runs.
        opened = std::move(request.opened);
    } else if (argc > 1) {
        // The options count only when they stand alone: "velmar --help x" has argc 3, skips both
        // tests and ends in Usage, which names --help.
        if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
            std::fputs(kHelp, stdout);
            std::fputs(velmar::cli::CommandLineHelp(), stdout);
            return 0;
        }
        if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
            std::printf("velmar %s\n", VELMAR_VERSION);
            return 0;
        }
        return Usage(argv[1]);
    }
    // Both ends are needed, keys from one and the screen on the other. The test comes after help
    // and version, so those two can still be piped.
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fprintf(stderr, "velmar: standard input and output must be a terminal\n");
        return 1;
    }
    try {
        // Local to the try block, so an exception destroys it before a handler below runs, and the
        // handlers' messages are not written to the full-screen display.
        velmar::platform::TerminalPlatform platform;
        const int code = velmar::app::RunVelmar(platform, opened ? &*opened : nullptr);
        // The normal way out finishes the platform explicitly, before its destructor runs.
        platform.finish();
        return code;
    } catch (const velmar::FatalExit& stop) {
        // The platform has given the terminal back while unwinding.
        if (*stop.what() != '\0') velmar::platform::WriteErrorLine(stop.what());
        // The code travels with the exception: a missing math library, for example, is thrown with
        // 3 and ends the program with 3. An empty message prints nothing but still sets the code.
        return stop.exitCode();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmar: internal error: %s\n", error.what());
        // Differs from the 1 and 2 returned above, so a script can tell an internal error from a
        // wrong call.
        return 70;
    }
}
