#include "app/OffscreenPainting.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "app/ReportFonts.h"
#include "core/errors/Errors.h"
#include "core/system/SystemReason.h"
#include "ui/fonts/Fonts.h"

namespace {

// TMPDIR when it names a folder, else /tmp.
std::string TemporaryFolder() {
  const char* chosen = std::getenv("TMPDIR");
  struct stat info {};
  if (chosen != nullptr && chosen[0] == '/' && stat(chosen, &info) == 0 && S_ISDIR(info.st_mode))
    return chosen;
  return "/tmp";
}

}  // namespace

RuntimeFolder::RuntimeFolder() {
  const std::string parent = TemporaryFolder();
  std::string pattern = parent + "/vagonetka-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // mkdtemp makes it with mode 0700, as Qt requires of a runtime folder.
  if (mkdtemp(name.data()) == nullptr)
    throw EFileError("Не удалось создать временную папку в «" + parent + "»: " + SystemReason(errno));
  path_ = name.data();
}

RuntimeFolder::~RuntimeFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

OffscreenPainting::OffscreenPainting() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtimeFolder_.path()));
  application_ = std::make_unique<QGuiApplication>(argc_, argv_);
  InstallFontSubstitutes();
  LoadReportFonts();
}

OffscreenPainting::~OffscreenPainting() = default;
