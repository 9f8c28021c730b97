#pragma once
// Connections to one database, lent to the HTTP threads one at a time. A connection that met a
// database failure is closed instead of returned, so a restarted PostgreSQL is reconnected to
// on the next request. Thread safe.

#include "store/sql_connection.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ritmora::service {

class ConnectionPool {
public:
    using Opener = std::function<std::unique_ptr<SqlConnection>()>;

    explicit ConnectionPool(Opener open);

    // A connection for the time `use` runs.
    template <typename Use>
    auto with(Use use) {
        std::unique_ptr<SqlConnection> connection = borrow();
        try {
            if constexpr (std::is_void_v<decltype(use(*connection))>) {
                use(*connection);
                giveBack(std::move(connection));
            } else {
                auto result = use(*connection);
                giveBack(std::move(connection));
                return result;
            }
        } catch (const SqlError&) {
            throw; // the connection is dropped
        } catch (...) {
            giveBack(std::move(connection));
            throw;
        }
    }

private:
    std::unique_ptr<SqlConnection> borrow();
    void giveBack(std::unique_ptr<SqlConnection> connection);

    Opener open_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<SqlConnection>> idle_;
};

} // namespace ritmora::service
