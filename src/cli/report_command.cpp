#include "cli/report_command.h"

#include <ostream>

#include "cli/support.h"
#include "platform/file_times.h"
#include "report/report_file.h"

namespace velmar::cli {
namespace {

constexpr const char* kUsage = "report takes one record: velmar report RECORD [-o FILE]";

constexpr const char* kHelp =
    "Usage: velmar report RECORD [-o FILE]\n"
    "\n"
    "Writes a session record or a case record (with the .case files and pictures\n"
    "saved beside a case record) as a PDF, by default the record's name with .pdf;\n"
    "the record itself is never overwritten.\n"
    "  -o FILE, --output FILE  the PDF's name\n"
    "  --                      ends the options\n"
    "Exit status: 0 done, 2 a wrong argument, 3 a file that cannot be read or\n"
    "written.\n";

}  // namespace

int RunReportCommand(const std::vector<std::string>& args, std::ostream& out) {
    std::vector<std::string> words;
    std::optional<std::string> output;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (optionsEnded) {
            words.push_back(a);
        } else if (a == "--") {
            optionsEnded = true;
        } else if (a == "--help" || a == "-h") {
            out << kHelp;
            return kDone;
        } else if (a == "-o" || a == "--output") {
            if (output) Refuse(a + " is given twice");
            if (i + 1 >= args.size() || args[i + 1].empty()) Refuse(a + " needs a file name");
            output = args[++i];
        } else if (a.size() > 1 && a[0] == '-') {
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
        if (output) Refuse("-o names the record itself; give the report another name");
        pdf += ".pdf";
    }
    RequireLibrary("the PDF report", kFigureLibraries);
    std::string failure;
    bool namesInput = false;
    if (const int err = report::WriteReport({record, Shown(record), pdf, Shown(pdf)}, &failure, &namesInput); err != 0)
        throw CommandError(namesInput ? kBadArgument : kFileError, failure);
    // A report sent to standard output is the output: no line joins it.
    if (!platform::NamesOneFile(platform::SystemPath{pdf}, platform::SystemPath{"/dev/stdout"}))
        out << "report written to " << Shown(pdf) << "\n";
    return kDone;
}

}  // namespace velmar::cli
