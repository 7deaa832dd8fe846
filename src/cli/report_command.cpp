/*
 * Turns the arguments of the report command into a record name, a PDF name and cover settings,
 * then has report::WriteReport make the PDF. Arguments are read and checked first, then the output
 * name is settled so that it differs from the record, then the library is required and the
 * settings are filled in. Wrong arguments and failed writing leave by exception; a return means
 * success or that the help was printed.
 */
#include "cli/report_command.h"

#include <ostream>

#include "cli/support.h"
#include "platform/file_times.h"
#include "platform/report_settings.h"
#include "report/report_file.h"

namespace velmar::cli {
namespace {

constexpr const char* kUsage = "report takes one record: velmar report RECORD [-o FILE] [OPTIONS]; velmar report --help";

constexpr const char* kHelp =
    "Usage: velmar report RECORD [-o FILE] [--investigator NAME] [--agency NAME]\n"
    "                     [--paper letter|a4]\n"
    "\n"
    "Writes a session record or a case record (with the journal, the .case files and\n"
    "the pictures beside it) as a PDF, by default the record's name with .pdf: a\n"
    "cover, each block with its labelled inputs and SI figures, figures drawn to\n"
    "scale, each block checked against the journal, and the SHA-256 of every file\n"
    "used. The record itself is never overwritten.\n"
    "  -o FILE, --output FILE  the PDF's name\n"
    "  --investigator NAME     on the cover (default: VELMAR_INVESTIGATOR)\n"
    "  --agency NAME           on the cover (default: VELMAR_AGENCY)\n"
    "  --paper letter|a4       the paper (default: PAPERSIZE, /etc/papersize, a4)\n"
    "  --                      ends the options\n"
    "Exit status: 0 done, 2 a wrong argument, 3 a file that cannot be read or\n"
    "written.\n";

// Letter or A4 by libpaper's names; the system's other papers (or none) give A4, a name given on
// the command line must be one of the two.
report::Paper PaperOf(const std::string& name, bool given) {
    if (SameName(name, "letter")) return report::kLetter;
    if (SameName(name, "a4") || !given) return report::kA4;
    // The function has no return after this line, so it relies on Refuse not returning.
    Refuse("--paper " + Quoted(name) + ": the papers are letter and a4");
}

}  // namespace

int RunReportCommand(const std::vector<std::string>& args, std::ostream& out) {
    std::vector<std::string> words;
    std::optional<std::string> output, investigator, agency, paper;
    bool optionsEnded = false;
    // Takes the argument after the option as its value and moves i onto it, so the loop's own step
    // goes on to the next option. With "cases.txt -o a.pdf", i goes from 1 to 2 and the loop ends
    // at 3. A value may begin with "-", but an empty one is refused.
    const auto valueOf = [&](std::size_t& i, const std::string& a, std::optional<std::string>& value, const char* what) {
        if (value) Refuse(a + " is given twice");
        if (i + 1 >= args.size() || args[i + 1].empty()) Refuse(a + " needs " + what);
        value = args[++i];
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Tested before the option names, so that after "--" a record whose name begins with "-"
        // can be given.
        if (optionsEnded) {
            words.push_back(a);
        } else if (a == "--") {
            optionsEnded = true;
        } else if (a == "--help" || a == "-h") {
            // Returns at once: arguments after --help are not looked at, while a wrong one before
            // it has already been refused.
            out << kHelp;
            return kDone;
        } else if (a == "-o" || a == "--output") {
            valueOf(i, a, output, "a file name");
        } else if (a == "--investigator") {
            valueOf(i, a, investigator, "a name");
        } else if (a == "--agency") {
            valueOf(i, a, agency, "a name");
        } else if (a == "--paper") {
            valueOf(i, a, paper, "letter or a4");
        } else if (a.size() > 1 && a[0] == '-') {
            // A lone "-" does not come here: the size test lets it through as a word.
            Refuse("unknown option " + Quoted(a) + "; " + kUsage);
        } else {
            words.push_back(a);
        }
    }
    if (words.size() != 1) Refuse(kUsage);
    // Names from the command line go to the system as given.
    const std::string& record = words.front();
    std::string pdf = output ? *output : report::DefaultReportPath(record);
    // The record is evidence: the report never takes its place.
    if (platform::NamesOneFile(platform::SystemPath{record}, platform::SystemPath{pdf})) {
        // Only a name the user chose is refused. A default name that falls on the record gets a
        // further extension instead, so "x.pdf" would give "x.pdf.pdf".
        if (output) Refuse("-o names the record itself; give the report another name");
        pdf += ".pdf";
    }
    RequireLibrary("the PDF report", kFigureLibraries);
    report::ReportOptions options;
    // The command line wins over the environment, and with neither the text is empty. An empty
    // value cannot come from the option, since valueOf refuses it.
    options.investigator = Shown(investigator ? *investigator : platform::EnvironmentSetting("VELMAR_INVESTIGATOR").value_or(""));
    options.agency = Shown(agency ? *agency : platform::EnvironmentSetting("VELMAR_AGENCY").value_or(""));
    // The system's paper is asked for only when --paper is absent; the flag tells PaperOf whether
    // an unknown name is an error or just means A4.
    options.paper = PaperOf(paper ? *paper : platform::SystemPaperName(), paper.has_value());
    std::string failure;
    bool namesInput = false;
    // The real names go along with their printable forms. namesInput separates two kinds of
    // failure: set, it gives the exit status of a wrong argument, otherwise that of a file error.
    if (const int err = report::WriteReport({record, Shown(record), pdf, Shown(pdf)}, &failure, &namesInput, options); err != 0)
        throw CommandError(namesInput ? kBadArgument : kFileError, failure);
    // A report sent to standard output is the output: no line joins it.
    if (!platform::NamesOneFile(platform::SystemPath{pdf}, platform::SystemPath{"/dev/stdout"}))
        out << "report written to " << Shown(pdf) << "\n";
    return kDone;
}

}  // namespace velmar::cli
