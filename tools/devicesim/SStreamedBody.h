#pragma once

#include "CMultipartForm.h"

#include <cstddef>
#include <memory>
#include <string>

namespace devsim {

// What the simulator keeps of a request body too large to hold: its size, its digest, its
// first bytes and, for a form, each part as CMultipartForm keeps it.
struct SStreamedBody
{
    std::size_t size = 0;
    std::string sha256; // lower-case hexadecimal
    std::string head;   // the first CMultipartForm::kKeptBytes
    bool isForm = false;
    CMultipartForm form; // parsed while the body came in (isForm only)
};

} // namespace devsim
