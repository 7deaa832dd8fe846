// Random arguments and case files through `velmar calc` and `velmar damage`, in-process, in a
// directory of the fuzzer's own. An input is a first byte of switches and then words, each ended
// by a zero byte; after two zero bytes in a row comes the case file. The switches choose the
// command (calc or damage), --json, --record, --png, the case file on standard input instead of
// a file, and --list.
//
// Checked for every input: no crash and no sanitizer report (the build), an end within libFuzzer's
// -timeout (the ranges' points are bounded), an exit status the command line documents (0 to 3),
// nothing on standard error after status 0 and exactly one line after any other, no control byte
// but the line feed in what it prints, JSON that parses where it was asked for, and every file
// whole: a record only where the run ended with 0, made of its header and whole blocks, each
// damage block with the case beside it that gives that block again, and a report of it that is a
// whole PDF; a picture from its signature to its closing chunk.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/journal.h"
#include "cli/command_line.h"
#include "support/record_check.h"
#include "file_checks.h"
#include "work_directory.h"

namespace {

namespace fs = std::filesystem;
using velmar::fuzz::WorkDirectory;

constexpr const char* kRecord = "record.txt";
constexpr const char* kPicture = "case.png";
constexpr const char* kCaseFile = "case.txt";

[[noreturn]] void Fail(const std::string& what, const std::vector<std::string>& args) {
    std::string command;
    for (const std::string& a : args) command += " [" + a + "]";
    std::fprintf(stderr, "invariant broken: %s\nargs:%s\n", what.c_str(), command.c_str());
    std::abort();
}

void RemoveWorkDirectory() {
    std::error_code ignored;
    if (!WorkDirectory().empty()) fs::remove_all(WorkDirectory(), ignored);
}

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Input {
    std::vector<std::string> args;
    std::string caseFile;
    bool caseOnStandardInput = false;
};

// A word of the input as an argument: no "/", so that every file named stays in the directory.
std::string Word(std::string text) {
    std::replace(text.begin(), text.end(), '/', '_');
    return text;
}

Input Decode(const std::uint8_t* data, std::size_t size) {
    Input input;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::uint8_t switches = size > 0 ? data[0] : 0;
    const bool damage = (switches & 1) != 0;
    input.caseOnStandardInput = (switches & 16) != 0;
    input.args.push_back(damage ? "damage" : "calc");
    const std::size_t end = std::min(bytes.find(std::string("\0\0", 2), 1), bytes.size());
    if (damage && (switches & 32) == 0) input.args.push_back(input.caseOnStandardInput ? "-" : kCaseFile);
    for (std::size_t at = 1; at < end;) {
        const std::size_t next = std::min(bytes.find('\0', at), end);
        input.args.push_back(Word(bytes.substr(at, next - at)));
        at = next + 1;
    }
    if (end + 2 <= bytes.size()) input.caseFile = bytes.substr(end + 2);
    if ((switches & 2) != 0) input.args.push_back("--json");
    if ((switches & 4) != 0) input.args.insert(input.args.end(), {"--record", kRecord});
    if ((switches & 8) != 0) input.args.insert(input.args.end(), {"--png", kPicture});
    if ((switches & 32) != 0) input.args.push_back("--list");
    return input;
}

bool HasControlByte(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && byte != '\n') || byte == 0x7F;
    });
}

void CheckFiles(const Input& input, int code) {
    static const std::string kPngSignature("\x89PNG\r\n\x1A\n", 8);
    static const std::string kPngEnd("IEND\xAE\x42\x60\x82", 8);
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(WorkDirectory(), error)) {
        const std::string name = entry.path().filename().string();
        if (name == kCaseFile || !entry.is_regular_file()) continue;
        const std::string bytes = Slurp(entry.path());
        if (bytes.rfind(kPngSignature, 0) == 0) {
            if (bytes.find(kPngEnd) == std::string::npos) Fail(name + ": a picture without its end", input.args);
            continue;
        }
        if (code != 0) Fail(name + ": a file changed by a run that ended with " + std::to_string(code), input.args);
        if (bytes.rfind("%PDF-", 0) == 0) {  // an exhibit
            if (const auto fault = velmar::fuzz::PdfFault(bytes)) Fail(name + ": " + *fault, input.args);
            continue;
        }
        if (bytes.rfind("<?xml", 0) == 0 || bytes.rfind("<svg", 0) == 0) continue;
        if (entry.path().extension() == ".journal") {
            // Every line one that Velmar writes, chained to the line before it.
            for (const velmar::core::JournalLineRead& line : velmar::core::ReadJournal(bytes).lines)
                if (!line.entry || !line.chained) Fail(name + ": " + line.problem, input.args);
            continue;
        }
        const auto fault = bytes.rfind("case = ", 0) == 0 ? velmar::fuzz::CaseFileFault(entry.path())
                                                          : velmar::fuzz::RecordAndReportFault(entry.path());
        if (fault) Fail(name + ": " + *fault, input.args);
    }
}

bool AsksForJson(const std::vector<std::string>& args) {
    static const std::set<std::string> takesValue = {"--png",   "--exhibit", "--record", "--units",
                                                     "--seed",  "--samples", "--threads", "--level",
                                                     "--paper", "--output",  "-o",        "--investigator",
                                                     "--case",  "--agency"};
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--") return false;
        if (args[i] == "--json" && (i == 0 || takesValue.count(args[i - 1]) == 0)) return true;
        if (takesValue.count(args[i]) != 0) ++i;
    }
    return false;
}

void RunInput(const Input& input) {
    std::ofstream(kCaseFile, std::ios::binary) << input.caseFile;
    std::istringstream in(input.caseOnStandardInput ? input.caseFile : std::string());
    std::ostringstream out, err;
    const int code = velmar::cli::RunCommandLine(input.args, in, out, err);
    if (code < 0 || code > 3) Fail("exit status " + std::to_string(code), input.args);
    const std::string printed = out.str(), message = err.str();
    if (HasControlByte(printed) || HasControlByte(message)) Fail("a control byte printed: " + message, input.args);
    if (code == 0) {
        // Status 0 leaves only notes on standard error, one line each.
        std::istringstream lines(message);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("velmar: note: ", 0) != 0) Fail("a message after status 0: " + message, input.args);
        if (!message.empty() && message.back() != '\n') Fail("a note without its line end: " + message, input.args);
    }
    if (code != 0 && (std::count(message.begin(), message.end(), '\n') != 1 || message.rfind("velmar: ", 0) != 0))
        Fail("not one line \"velmar: ...\": " + message, input.args);
    const auto given = [&](const char* option) {
        return std::find(input.args.begin(), input.args.end(), option) != input.args.end();
    };
    // The usage is text, whatever else is asked for; "--json" after an option that takes a value
    // (`--png --json`) is that option's file name, not a request for JSON.
    const bool help = given("--help") || given("-h");
    if (code == 0 && AsksForJson(input.args) && !help && !nlohmann::json::accept(printed))
        Fail("JSON that does not parse", input.args);
    CheckFiles(input, code);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    velmar::fuzz::MakeWorkDirectory("velmar-fuzz-cli-");
    std::atexit(RemoveWorkDirectory);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const velmar::fuzz::InWorkDirectory inside;
    RunInput(Decode(data, size));
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(WorkDirectory(), error))
        fs::remove_all(entry.path(), error);
    return 0;
}
