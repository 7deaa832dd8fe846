#pragma once
// Where print jobs go. The setting (VELMAR_PRINTER) is either a path, a printer device such as
// /dev/usb/lp0 or a plain file, to which each job is appended unchanged, or "|command", to which
// each job is piped through /bin/sh -c as one run of the command. The channel is opened for each
// job, so nothing is created or held open before the first print.

#include <optional>
#include <string>
#include <string_view>

namespace velmar::platform {

// Sends the job whole. Nothing on success; otherwise one line of plain ASCII (at most 78
// characters) saying what failed and how to set the printer. Nothing here can end the program:
// a command that stops reading does not raise SIGPIPE in this process.
std::optional<std::string> SendPrintJob(std::string_view job, const std::optional<std::string>& setting);

}  // namespace velmar::platform
