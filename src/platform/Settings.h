#pragma once

#include <filesystem>
#include <string>

#include "platform/Reflection.h"

/// Hosts, keys and addresses. The asset Settings.json holds the defaults, one object for each section; the file given
/// with --settings has the same form and says only what differs. A subsystem declares its section once, at namespace
/// scope, so that the whole file can be checked at start-up:
///
///     struct TimeSettings { std::string AccessKey; };
///     BOOST_DESCRIBE_STRUCT(TimeSettings, (), (AccessKey))
///     const Settings::Section<TimeSettings> sSettings("time");
///     ... sSettings->AccessKey ...
namespace Settings {

/// Reads the defaults, then `file` over them unless it is empty. Throws a message that names the file and the place of
/// a fault, but never quotes a value, which might be a key. Without this call, the defaults are read on first use.
void Load(const std::filesystem::path& file = {});

/// Lays JSON text over what is loaded. For tests and playtests.
void Override(std::string_view text);

/// What `Section` shows of itself to the loader.
class SectionBase {
public:
    SectionBase(const SectionBase&) = delete;
    SectionBase& operator=(const SectionBase&) = delete;

    virtual void Reset() const = 0;
    virtual void Read(const Json& json, JsonReader& reader) const = 0;

protected:
    explicit SectionBase(std::string name);
    ~SectionBase();

    static void EnsureLoaded();

private:
    std::string mName;
};

/// One section's values. Once the settings are loaded any thread may read them.
template <Described T>
class Section final : public SectionBase {
public:
    explicit Section(std::string name) : SectionBase(std::move(name)) {}

    const T& operator*() const {
        EnsureLoaded();
        return mValues;
    }
    const T* operator->() const { return &**this; }

private:
    void Reset() const override { mValues = T{}; }
    void Read(const Json& json, JsonReader& reader) const override { ReadJson(json, mValues, reader); }

    mutable T mValues{};
};

}  // namespace Settings
