#pragma once

#include <functional>
#include <string_view>

#include "platform/Json.h"

/// The member that lists the files whose top an object stands for. A reference "@Path" written in a file leaves
/// `Compose` as "@File|Path", and counts from the nearest object that lists that file.
constexpr std::string_view SCOPES_KEY = "@scopes";

using DocumentSource = std::function<const Json&(std::string_view resource)>;

/// Works out the reuse in a JSON asset: "extends", "params" with "with", "repeat", and the merging of "children" by
/// name. Throws a `JsonError` that names the place of a fault.
Json Compose(std::string_view resource, const Json& document, const DocumentSource& source);
