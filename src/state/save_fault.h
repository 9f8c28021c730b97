#pragma once
// Why the learner's changes could not be written to the database file. The store keeps them
// in memory for the run either way; the interface tells the learner once.

namespace ritmora::state {

enum class SaveFault {
    ReadOnly,    // the file (or its folder) refuses writing: owned by another user, protected
    DiskFull,    // no room left on the disk
    WriteFailed, // any other failure to write, such as an input/output error
};

} // namespace ritmora::state
