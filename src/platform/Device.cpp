#include "platform/Device.h"

#include <fmt/core.h>
#include <langinfo.h>
#include <sys/utsname.h>

#include <bit>
#include <clocale>
#include <cstring>
#include <ctime>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"

namespace smudgery {
namespace {

constexpr size_t kGuidLength = 36;

/// The user's locale, or the plain one when that is not installed. The process's own locale is never changed.
auto UserLocale() {
    locale_t locale = newlocale(LC_NUMERIC_MASK | LC_TIME_MASK, "", nullptr);
    if (!locale) locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return std::unique_ptr<std::remove_pointer_t<locale_t>, decltype(&freelocale)>(locale, &freelocale);
}

/// "pt_BR"; empty when the desktop names no language.
std::string LocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string name(value, std::strcspn(value, ".@"));
        return name == "C" || name == "POSIX" ? "" : name;
    }
    return {};
}

float ReadBatteryLevel() {
    int percent = 0;
    return std::ifstream("/sys/class/power_supply/BAT0/capacity") >> percent ? percent / 100.0f : -1;
}

}  // namespace

Device& Device::Current() { return Service<Device>(); }

std::string Device::ApplicationVersion() { return SMUDGERY_VERSION; }

Device::Device() : m_random(Engine::Options().seed ^ std::bit_cast<uint64_t>(Time::Unix())) {
    ReadLocale();
    if (utsname system{}; uname(&system) == 0) {
        model = fmt::format("Desktop {}", system.machine);
        operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    }
    advertisingId = NewGuid();
    batteryLevel = ReadBatteryLevel();
    std::error_code unknown;
    libraryFolder = std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path();
}

void Device::ReadLocale() {
    if (std::string name = LocaleName(); !name.empty()) {
        const size_t underscore = name.find('_');
        if (underscore != std::string::npos) country = name.substr(underscore + 1);
        std::ranges::replace(name, '_', '-');
        language = name;
    }
    const auto locale = UserLocale();
    decimalSeparator = nl_langinfo_l(RADIXCHAR, locale.get());
    groupSeparator = nl_langinfo_l(THOUSEP, locale.get());
    if (groupSeparator.empty()) groupSeparator = decimalSeparator == "," ? "." : ",";
}

std::string Device::LocalTime(const char* format) const {
    const std::time_t now = Time::UnixSeconds();
    std::tm calendar{};
    localtime_r(&now, &calendar);
    std::string text(256, '\0');
    text.resize(strftime_l(text.data(), text.size(), format, &calendar, UserLocale().get()));
    return text;
}

std::string Device::NewGuid() {
    // Each x is a random digit; the 4 and the y mark the identifier as a random one.
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x') digit = "0123456789abcdef"[m_random.Range(0, 16)];
        if (digit == 'y') digit = "89ab"[m_random.Range(0, 4)];
    }
    return guid;
}

std::string Device::InstallId() {
    if (!m_installId.empty()) return m_installId;
    m_installId = NewGuid();
    try {
        const std::filesystem::path path = DataFolder() / "install-id";
        const std::optional<std::string> stored = ReadFile(path);
        if (stored && stored->size() == kGuidLength) {
            m_installId = *stored;
        } else {
            ReplaceFile(path, m_installId);
        }
    } catch (const std::system_error&) {
        // Without storage the identifier lasts for this run.
    }
    return m_installId;
}

bool Device::RequestAdvertisingIdentifier(const AdvertisingReply& reply) const {
    if (advertisingId.empty()) return false;
    reply(advertisingId, true, {});
    return true;
}

}  // namespace smudgery
