// Pages as a PDF file, with searchable text and embedded fonts.
#pragma once

#include <filesystem>
#include <functional>

#include "platform/report/pages.h"

namespace palko::report {

// Calls `progress` after each page. A failure throws std::runtime_error and leaves no partial file.
void write_pdf(const Pages& pages, const std::filesystem::path& file,
               const std::function<void(size_t done, size_t total)>& progress = {});

}  // namespace palko::report
