#pragma once

#include <map>
#include <stdexcept>
#include <string>

/// A named thing that enters itself in the list of its kind: define one at namespace scope, in any source file.
template <class T>
class Registered {
public:
    Registered(const std::string& name, T entry) {
        if (!Entries().emplace(name, std::move(entry)).second) throw std::logic_error(name + " is defined twice");
    }

    static const std::map<std::string, T>& All() { return Entries(); }

private:
    static std::map<std::string, T>& Entries() {
        static std::map<std::string, T> entries;
        return entries;
    }
};
