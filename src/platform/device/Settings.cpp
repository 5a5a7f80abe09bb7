#include "platform/Settings.h"

#include <map>

#include "platform/Assets.h"
#include "platform/Files.h"

namespace Settings {
namespace {

constexpr const char* DEFAULTS_FILE = "Settings.json";

bool sIsLoaded = false;

/// Sections add themselves before main, in no fixed order, so the map is made on first use.
std::map<std::string, const SectionBase*>& Sections() {
    static std::map<std::string, const SectionBase*> sections;
    return sections;
}

/// Settings to lay over what is loaded, and how a fault in them names where they come from.
struct Source {
    std::string Text;
    std::string Name;

    [[noreturn]] void Fail(std::string_view problem) const {
        throw std::runtime_error(fmt::format("{}: {}", Name, problem));
    }
};

Json ParseWithoutQuoting(const Source& source) {
    try {
        return Json::Parse(source.Text);
    } catch (const JsonError& error) {
        // After the line and the column, the parser goes on to quote the text at the fault.
        const std::string_view message = error.what();
        source.Fail(message.substr(0, message.find(':')));
    }
}

void Apply(const Source& source) {
    const Json document = ParseWithoutQuoting(source);
    JsonReader reader(JsonReader::Mode::Asset);
    try {
        for (const auto& [name, values] : document.AsObject()) {
            const auto section = Sections().find(name);
            if (section == Sections().end()) ThrowUnknown("section", name);
            reader.Enter(name);
            section->second->Read(values, reader);
            reader.Leave();
        }
    } catch (const JsonError& error) {
        source.Fail(fmt::format("at {}: {}", reader.Place(), error.what()));
    }
}

}  // namespace

void Load(const std::filesystem::path& file) {
    for (const auto& [name, section] : Sections()) section->Reset();
    Apply({Assets::ReadFile(DEFAULTS_FILE), fmt::format("asset {}", DEFAULTS_FILE)});
    if (!file.empty()) Apply({Files::Get().Read(file), fmt::format("settings file {}", file.string())});
    sIsLoaded = true;
}

void Override(std::string_view text) {
    if (!sIsLoaded) Load();
    Apply({std::string(text), "the overriding settings"});
}

SectionBase::SectionBase(std::string name) : mName(std::move(name)) {
    if (!Sections().emplace(mName, this).second) {
        throw std::logic_error(fmt::format("the settings section \"{}\" is declared twice", mName));
    }
}

SectionBase::~SectionBase() {
    Sections().erase(mName);
}

void SectionBase::EnsureLoaded() {
    if (!sIsLoaded) Load();
}

}  // namespace Settings
