/*
 * Keeps component types in two tables, by name and by C++ type, which the constructor fills and
 * `Find` searches.
 */
#include "platform/scene/ComponentType.h"

#include <typeindex>

namespace {

template <class Key>
auto& Registry() {
    // Made on first use, so it exists whichever source file's static registrations run first.
    static std::unordered_map<Key, const ComponentType*> types;
    return types;
}

template <class Key>
const ComponentType* Lookup(const Key& key) {
    const auto found = Registry<Key>().find(key);
    return found == Registry<Key>().end() ? nullptr : found->second;
}

}  // namespace

ComponentType::ComponentType(std::string_view name, const std::type_info& type) {
    // The key is a view, so the name must outlive the table; `REGISTER_COMPONENT` passes a
    // literal.
    if (!Registry<std::string_view>().emplace(name, this).second) {
        throw std::logic_error("two component classes are named " + std::string(name));
    }
    Registry<std::type_index>().emplace(type, this);
}

const ComponentType* ComponentType::Find(std::string_view name) {
    return Lookup(name);
}

const ComponentType* ComponentType::Find(const std::type_info& type) {
    return Lookup(std::type_index(type));
}
