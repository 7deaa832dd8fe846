#pragma once
// Where print jobs go. The setting (VELMAR_PRINTER) is either a path, a printer device such as
// /dev/usb/lp0 or a plain file, to which each job is appended unchanged, or "|command", to which
// each job is piped through /bin/sh -c as one run of the command. The channel is opened for each
// job, so nothing is created or held open before the first print.

#include <optional>
#include <string>
#include <string_view>

namespace velmar::platform {

// How long a printer may take nothing of a job before the job has failed.
constexpr int kPrinterStallMs = 5000;

// Sends the job whole. Nothing on success; otherwise one line of plain ASCII (at most 78
// characters) saying what failed and how to set the printer. Nothing here can end the program:
// a printer or command that stops reading does not raise SIGPIPE in this process, and one that
// takes nothing for stallMs fails the job (a command is then ended). A job that fails leaves a
// spool file as it was before it, and a command that ends without reading all of its job,
// whatever its status, has not printed it.
std::optional<std::string> SendPrintJob(std::string_view job, const std::optional<std::string>& setting,
                                        int stallMs = kPrinterStallMs);

}  // namespace velmar::platform
