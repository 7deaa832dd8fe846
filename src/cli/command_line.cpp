/*
 * Dispatches the commands that run without a screen and turns their results or failures into
 * output, messages and an exit status. RunCommandLine finds the command by the first argument,
 * loads the math library, puts the units from the environment before the remaining arguments and
 * runs it. The text is written and flushed first, then the command's last step runs, then the
 * notes go to the error stream. Opening a case in the form takes a separate path, ReadOpenCommand,
 * which hands the case back to its caller.
 */
#include "cli/command_line.h"

#include <array>
#include <cerrno>
#include <functional>
#include <ostream>
#include <sstream>

#include "cli/calc_command.h"
#include "cli/damage_command.h"
#include "cli/support.h"
#include "cli/report_command.h"
#include "platform/fatal.h"

namespace velmar::cli {
namespace {

// One signature serves all commands, so the ones that read no input simply ignore the stream. The
// args passed to run no longer contain the command's name.
struct Command {
    std::string_view name;
    std::function<CommandOutput(const std::vector<std::string>& args, std::istream& in)> run;
};

// The report says on its output where the PDF went; it writes no record.
CommandOutput RunReport(const std::vector<std::string>& args) {
    std::ostringstream text;
    RunReportCommand(args, text);
    return {text.str(), {}, {}};
}

// Built on the first call and kept until the program ends, so the pointers that FindCommand
// returns stay valid. "open" is absent on purpose of lookup: IsCommandLineCommand answers false
// for it.
const std::array<Command, 3>& Commands() {
    static const std::array<Command, 3> commands{{
        {"calc", [](const std::vector<std::string>& args, std::istream&) { return RunCalcCommand(args); }},
        {"damage", [](const std::vector<std::string>& args, std::istream& in) { return RunDamageCommand(args, in); }},
        {"report", [](const std::vector<std::string>& args, std::istream&) { return RunReport(args); }},
    }};
    return commands;
}

// Names must match exactly; there are no abbreviations, and null means that no command has the
// name.
const Command* FindCommand(std::string_view name) {
    for (const Command& c : Commands())
        if (c.name == name) return &c;
    return nullptr;
}

void WriteOutput(std::ostream& out, const std::string& text) {
    // Cleared so that an error left by an earlier call is not reported as the reason for this one.
    errno = 0;
    out << text;
    // Buffered text may reach a full disk or closed pipe only here; without the flush the failure
    // would go unnoticed and the command would end with status 0. EIO stands in when the stream
    // failed without setting errno.
    out.flush();
    if (!out) FileFailure("standard output", errno != 0 ? errno : EIO);
}

}  // namespace

bool IsCommandLineCommand(std::string_view arg) { return FindCommand(arg) != nullptr; }

// An empty environment means that no units are imposed and the arguments alone decide.
int RunCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    return RunCommandLine(args, in, out, err, {});
}

int RunCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                   const CommandEnvironment& environment) {
    try {
        // Empty args are caught here, which also makes the begin() + 1 below valid.
        const Command* command = args.empty() ? nullptr : FindCommand(args.front());
        if (command == nullptr) throw CommandError(kBadArgument, "unknown command");
        // Reading a number already reaches libm (the rounding mode): it is loaded first, where a
        // failure can be said.
        RequireLibrary("a calculation", {late_libraries::LateLibrary::Math});
        std::vector<std::string> commandArgs(args.begin() + 1, args.end());
        // An empty variable counts as unset, and report is left alone even if the value is wrong.
        // With si in the environment, "damage --units=screen c.txt" runs as "--units=si
        // --units=screen c.txt".
        if (environment.units && !environment.units->empty() && (command->name == "calc" || command->name == "damage")) {
            if (*environment.units != "si" && *environment.units != "screen")
                Refuse("VELMAR_UNITS is " + Quoted(*environment.units) + "; it takes si or screen, as --units does");
            // Before the arguments, so that a --units among them counts.
            commandArgs.insert(commandArgs.begin(), "--units=" + *environment.units);
        }
        const CommandOutput output = command->run(commandArgs, in);
        WriteOutput(out, output.text);
        // Runs only once the output has been written: a failed write leaves by exception before
        // it. If this step fails in turn, the notes are not printed, only its error.
        if (output.lastStep) output.lastStep();
        for (const std::string& note : output.notes) err << "velmar: note: " << note << "\n";
        return kDone;
    } catch (const CommandError& e) {
        err << "velmar: " << e.what() << "\n";
        return e.exitCode();
    } catch (const FatalExit& stop) {
        // Converted to UTF-8 before printing, unlike a CommandError's text, which is printed as it
        // is. Other exception types are not caught here.
        err << "velmar: " << Utf8(stop.what()) << "\n";
        return stop.exitCode();
    }
}

// Callers must look at opened, not at the status, to know whether there is a case: help also ends
// with kDone but carries none.
OpenRequest ReadOpenCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        bool help = false;
        damage::DamageCase opened = ReadCaseToOpen(args, help);
        if (!help) return {kDone, std::move(opened)};
        WriteOutput(out, OpenUsage());
        return {kDone, std::nullopt};
    } catch (const CommandError& e) {
        err << "velmar: " << e.what() << "\n";
        return {e.exitCode(), std::nullopt};
    }
}

// The stream is empty, so a case file given as "-" reads as having no lines.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::istringstream nothing;
    return RunCommandLine(args, nothing, out, err);
}

// Written by hand, not built from Commands(), so a new command, option or exit status has to be
// added here as well. It begins with an empty line to stand apart from text printed before it.
const char* CommandLineHelp() {
    return "\n"
           "Command line (no screen; UTF-8 output; the contract for scripts is\n"
           "docs/command-line.md, installed in /usr/share/doc/velmar/):\n"
           "  velmar calc --list                 every calculation: its name, the name of\n"
           "                                     its menu entry, its title and inputs\n"
           "  velmar calc NAME SYMBOL=VALUE ...  compute one; an input not given takes the\n"
           "                                     form's preset, and a note says so\n"
           "  velmar calc NAME SYMBOL=LOW..HIGH  also the lowest and highest result over\n"
           "                                     the range\n"
           "  velmar damage CASEFILE             a two-vehicle damage case from a file of\n"
           "                                     key = value lines (- reads standard input)\n"
           "  velmar damage --list               every key of a case file, the size and\n"
           "                                     stiffness classes\n"
           "  velmar report RECORD [-o FILE]     a session or case record as a PDF\n"
           "                                     (default: the record's name with .pdf)\n"
           "  velmar open CASEFILE               start Velmar in the damage module with\n"
           "                                     that case in its form\n"
           "  velmar calc|damage|report|open --help  the usage of each (-h too)\n"
           "  Options: --json (one JSON object), --record FILE (append the session or case\n"
           "  record's block, last of all), --png FILE (damage: the picture of the case;\n"
           "  calc: the study's histogram), --\n"
           "  Exit status: 0 done, 1 the formula has no value, 2 a wrong argument, name,\n"
           "  symbol, key or value, 3 a file (standard output too) that cannot be read or\n"
           "  written. Notes on what was taken without being given go to standard error.\n"
           "  Examples:\n"
           "    velmar calc speed-to-slide-to-stop D=120 F=0.70\n"
           "    velmar calc speed-to-slide-to-stop D=120 F=0.65..0.75 --record session.txt\n"
           "    velmar damage case.txt --record cases.txt --png case.png\n";
}

}  // namespace velmar::cli
