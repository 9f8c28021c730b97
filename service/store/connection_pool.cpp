#include "store/connection_pool.h"

namespace ritmora::service {

ConnectionPool::ConnectionPool(Opener open)
    : open_(std::move(open)) {}

std::unique_ptr<SqlConnection> ConnectionPool::borrow() {
    {
        const std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            std::unique_ptr<SqlConnection> connection = std::move(idle_.back());
            idle_.pop_back();
            return connection;
        }
    }
    // Opened outside the lock: connecting to a server takes a while.
    return open_();
}

void ConnectionPool::giveBack(std::unique_ptr<SqlConnection> connection) {
    const std::lock_guard lock(mutex_);
    idle_.push_back(std::move(connection));
}

} // namespace ritmora::service
