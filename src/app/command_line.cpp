/*
 * Recognises the three command words and runs the matching command with the arguments that follow
 * it. A command's result goes to out, while a failure arrives here as an exception, is written to
 * err and becomes the exit code. RunCommandLine turns CommandError and FatalExit into codes;
 * exceptions of other types pass through to the caller.
 */
#include "app/command_line.h"

#include <ostream>

#include "app/cli_calc.h"
#include "app/cli_damage.h"
#include "app/cli_support.h"
#include "app/report_command.h"
#include "platform/fatal.h"

namespace velmar::app {

// Matches the whole word and its case, so "Calc" or "calc=" is not taken as a command. A word
// added here needs its own branch in RunCommandLine, or it ends there as an unknown command.
bool IsCommandLineCommand(std::string_view arg) { return arg == "calc" || arg == "damage" || arg == "report"; }

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        // Drops the command word: from {"calc", "--list"} the command receives {"--list"}.
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        if (!args.empty() && args.front() == "calc") return cli::RunCalcCommand(rest, out);
        if (!args.empty() && args.front() == "damage") return cli::RunDamageCommand(rest, out);
        if (!args.empty() && args.front() == "report") return RunReportCommand(rest, out);
        throw cli::CommandError(cli::kBadArgument, "unknown command");
    } catch (const cli::CommandError& e) {
        // Flushed first so that output already produced comes before the message when both streams
        // go to the same place.
        out.flush();
        // The command word leads the message, as in "velmar damage: ...".
        err << "velmar " << (args.empty() ? "" : args.front()) << ": " << e.what() << "\n";
        return e.exitCode();
    } catch (const FatalExit& stop) {
        out.flush();
        err << cli::Utf8(stop.what()) << "\n";
        return stop.exitCode();
    }
}

const char* CommandLineHelp() {
    // The leading newline leaves a blank line after a text that ends its own last line.
    return "\n"
           "Command line (no screen; UTF-8 output):\n"
           "  velmar calc --list                 every calculation: name, title, inputs\n"
           "  velmar calc NAME SYMBOL=VALUE ...  compute one, the defaults for inputs not given\n"
           "  velmar calc NAME SYMBOL=LOW..HIGH  also the lowest and highest result over the range\n"
           "  velmar damage CASEFILE             a two-vehicle damage case from a file of lines\n"
           "                                     key = value: case, vehicle1.KEY, vehicle2.KEY with\n"
           "                                     KEY size, weight, cdc, pdof, stiffness, crash-l,\n"
           "                                     c1 ... c6, d, and a, b, g to replace the table's\n"
           "                                     coefficients; a value may be LOW..HIGH\n"
           "  velmar report RECORD [-o FILE]     a session or case record as a PDF (default: the\n"
           "                                     record's name with .pdf); 3: a file cannot be used\n"
           "  Options: --json (one JSON object), --record FILE (append the session or case\n"
           "  record's block), --png FILE (damage: the picture of the case)\n"
           "  Exit codes: 0 done, 1 the formula has no value, 2 a bad name, symbol, key or value\n"
           "  Examples:\n"
           "    velmar calc speed-to-slide-to-stop D=120 F=0.70\n"
           "    velmar calc speed-to-slide-to-stop D=120 F=0.65..0.75 --record session.txt\n"
           "    velmar damage case.txt --record cases.txt --png case.png\n";
}

}  // namespace velmar::app
