#include "translations.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// What Qt's own Italian leaves in English in the file and print dialogs, by source text.
// Installed before Qt's translations, it is asked only for what they do not know.
class MissingItalian : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        Q_UNUSED(context);
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        static const QHash<QByteArray, QString> texts = {
            {"Folder", QStringLiteral("Cartella")},
            {"Drive", QStringLiteral("Unit\u00e0")},
            {"Double Sided Printing", QStringLiteral("Stampa fronte e retro")},
            {"Off", QStringLiteral("No")},
            {"Long side binding", QStringLiteral("Rilegatura sul lato lungo")},
            {"Short side binding", QStringLiteral("Rilegatura sul lato corto")},
            {"Pages", QStringLiteral("Pagine")},
            {"Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a "
             "hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
             QStringLiteral("Indicare pagine o intervalli separati da virgole; un intervallo \u00e8 dato da due "
                            "numeri separati da un trattino. Per esempio 3,5-7,9 stampa le pagine 3, 5, 6, 7 e 9.")},
        };
        return texts.value(QByteArray(sourceText));
    }
};

} // namespace

void Translations::useItalianDates() { qputenv("LC_TIME", "it_IT.UTF-8"); }

bool Translations::install(QCoreApplication& app)
{
    // Dates, sizes and file types in Qt's dialogs follow the default locale, whatever the
    // desktop's language.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QCoreApplication::installTranslator(new MissingItalian(&app));
    // qtbase holds every text of the widgets, the dialogs and print support.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}
