#pragma once
// The two update commands, check_update and install_update. Unlike the file and address
// commands they run as background tasks: each call returns at once and answers later, on the
// interface thread, through `done`; install_update sends its progress messages, in order and
// on the interface thread, through `onProgress` before it answers.

#include "host/host_request.h"

#include <functional>

namespace ritmora::host {

class UpdateTasks {
public:
    using Done = std::function<void(HostReply)>;
    using Progress = std::function<void(const Json&)>;

    virtual ~UpdateTasks() = default;

    // Answers the UpdateInfo of a newer published version, or null when there is none.
    virtual void checkUpdate(Done done) = 0;
    // Downloads, verifies and installs the newest version, then starts it and ends this
    // program; answers only when that failed.
    virtual void installUpdate(Progress onProgress, Done done) = 0;
    // Whether this user can replace the program file at all; when not, updates come through
    // the system's package manager and install_update fails before downloading anything.
    virtual bool canInstall() const = 0;
};

} // namespace ritmora::host
