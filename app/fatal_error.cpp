#include "app/fatal_error.h"

#include "app/first_characters.h"
#include "app/platform.h"
#include "numeric/arithmetic/float_environment.h"

namespace zerocorda {

QString ModuleName(const QString& programPath) {
  return FirstCharacters(programPath.mid(programPath.lastIndexOf(QLatin1Char('/')) + 1),
                         kModuleNameRoom);
}

QString FatalErrorText(const Exception& error, const QString& module, uint32_t address) {
  const QString message = QString::fromStdString(error.Message());
  const bool needsPeriod = !message.isEmpty() && !message.endsWith(QLatin1Char('.'));
  const QString text =
      QStringLiteral("Exception %1 in module %2 at %3.\n%4%5")
          .arg(QString::fromStdString(error.ClassName()), module,
               QStringLiteral("%1").arg(address, 8, 16, QLatin1Char('0')).toUpper(), message,
               needsPeriod ? QStringLiteral(".") : QString());
  return FirstCharacters(text, kFatalTextRoom);
}

void ShowFatalError(Platform& platform, const Exception& error, uint32_t address) {
  platform.ShowErrorBox(FatalErrorText(error, ModuleName(platform.ProgramFileName()), address),
                        QString::fromLatin1(kFatalErrorCaption), nullptr);
}

int FatalErrorHandler(Platform& platform, const Exception& error, uint32_t address) {
  ResetFloatEnvironment();
  ShowFatalError(platform, error, address);
  return kFatalExitCode;
}

}  // namespace zerocorda
