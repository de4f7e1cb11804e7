// The driver that runs the server's dialect on SQLite.
#pragma once

#include <memory>

#include "platform/db/sqlite/handles.h"
#include "platform/db/sqlite/writer_lock.h"

namespace palko::sqlite {

// The driver holds the writer lock, if it is given one, for as long as it lives. `file` is the database's
// file as it was opened (`open`).
std::unique_ptr<Driver> make_driver(Database database, WriterLock writers = {},
                                    std::optional<FileIdentity> file = std::nullopt);

}  // namespace palko::sqlite
