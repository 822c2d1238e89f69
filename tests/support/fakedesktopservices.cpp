/*
 * Answers desktop boxes and dialogs from a queue of scripted expectations. Every entry point first
 * appends the request to calls and then asks take() for the next scripted entry. take() pops that
 * entry whether it matches or not, logs any mismatch or empty script to m_errors, and returns
 * null, so the entry point falls back to false, Cancel or an empty string. verify() reports those
 * errors plus any scripted entries never used, then clears the script, calls and opened.
 */
#include "fakedesktopservices.h"

#include <QPrinter>

QString FakeDesktopServices::kindName(Message kind)
{
    switch (kind) {
    case Message::Information:
        return QStringLiteral("information");
    case Message::Warning:
        return QStringLiteral("warning");
    case Message::Error:
        return QStringLiteral("error");
    case Message::Question:
        return QStringLiteral("question");
    case Message::RiskyQuestion:
        return QStringLiteral("risky-question");
    case Message::Plain:
        // Plain, and any value not listed above, falls through to "plain".
        break;
    }
    return QStringLiteral("plain");
}

void FakeDesktopServices::expectMessage(Message kind, const QString& text, bool answer)
{
    // The short form schedules nothing to run while the box is shown.
    expectMessage(kind, text, answer, {});
}

void FakeDesktopServices::expectMessage(Message kind, const QString& text, bool answer,
                                        std::function<void()> whileShown)
{
    m_script.append({kindName(kind), text, answer, Answer::Cancel, {}, {}, std::move(whileShown)});
}

void FakeDesktopServices::expectYesNoCancel(const QString& text, Answer answer, std::function<void()> whileShown)
{
    Expected e{QStringLiteral("yes-no-cancel"), text, true, answer, {}, {}, std::move(whileShown)};
    m_script.append(std::move(e));
}

void FakeDesktopServices::expectOpenFile(const QString& result, const QString& title)
{
    // The dialog counts as accepted only when a file name is scripted; the title goes in the text
    // slot, where empty matches any title.
    m_script.append({QStringLiteral("open-file"), title, !result.isEmpty(), Answer::Cancel, result, {}, {}});
}

void FakeDesktopServices::expectSaveFile(const QString& result, const QString& title)
{
    m_script.append({QStringLiteral("save-file"), title, !result.isEmpty(), Answer::Cancel, result, {}, {}});
}

void FakeDesktopServices::expectPrintDialog(bool accept, std::function<void(QPrinter&)> configure)
{
    m_script.append({QStringLiteral("print"), {}, accept, Answer::Cancel, {}, std::move(configure), {}});
}

// Entries are consumed even on a mismatch, so one wrong call does not shift every later comparison
// by one. The returned pointer refers to m_current and stays valid only until the next take().
const FakeDesktopServices::Expected* FakeDesktopServices::take(const QString& kind, const QString& text, bool matchText)
{
    if (m_script.isEmpty()) {
        m_errors << QStringLiteral("unscripted %1: \"%2\"").arg(kind, text);
        return nullptr;
    }
    m_current = m_script.takeFirst();
    // An empty scripted text matches any text; a non-empty one must be equal.
    if (m_current.kind != kind || (matchText && !m_current.text.isEmpty() && m_current.text != text)) {
        m_errors << QStringLiteral("expected %1 \"%2\", got %3 \"%4\"").arg(m_current.kind, m_current.text, kind, text);
        return nullptr;
    }
    return &m_current;
}

bool FakeDesktopServices::message(QWidget*, Message kind, const QString& text)
{
    calls.append({kindName(kind), caption(kind), text});
    const Expected* e = take(kindName(kind), text, true);
    // whileShown runs only for a matched entry, before the answer is returned.
    if (e && e->whileShown)
        e->whileShown();
    // An unscripted or mismatched box answers false.
    return e && e->answer;
}

DesktopServices::Answer FakeDesktopServices::yesNoCancel(QWidget*, const QString& text)
{
    const QString kind = QStringLiteral("yes-no-cancel");
    calls.append({kind, caption(Message::Question), text});
    const Expected* e = take(kind, text, true);
    if (e && e->whileShown)
        e->whileShown();
    return e ? e->choice : Answer::Cancel;
}

QString FakeDesktopServices::openFileName(QWidget*, const QString& title, const QString& filter)
{
    calls.append({QStringLiteral("open-file"), title, filter});
    // The filter is stored even when the call does not match the script, so a test can still
    // inspect it.
    lastFilter = filter;
    const Expected* e = take(QStringLiteral("open-file"), title, true);
    return e ? e->result : QString();
}

QString FakeDesktopServices::saveFileName(QWidget*, const QString& title, const QString& filter,
                                          const QString& proposedName, const QString& defaultSuffix)
{
    calls.append({QStringLiteral("save-file"), title, filter});
    lastFilter = filter;
    lastProposedName = proposedName;
    lastDefaultSuffix = defaultSuffix;
    const Expected* e = take(QStringLiteral("save-file"), title, true);
    return e ? e->result : QString();
}

bool FakeDesktopServices::printDialog(QWidget*, QPrinter& printer)
{
    calls.append({QStringLiteral("print"), {}, {}});
    // Print dialogs are matched by kind alone.
    const Expected* e = take(QStringLiteral("print"), {}, false);
    if (!e)
        return false;
    // configure runs on any matched entry, even one scripted to be refused, before the answer is
    // returned.
    if (e->configure)
        e->configure(printer);
    return e->answer;
}

void FakeDesktopServices::open(const QString& command) { opened.append(command); }

QStringList FakeDesktopServices::verify()
{
    // Errors are gathered before the reset, and every scripted entry left unused adds one line.
    // The last* fields are not cleared.
    QStringList errors = m_errors;
    for (const Expected& e : std::as_const(m_script))
        errors << QStringLiteral("scripted %1 \"%2\" never came").arg(e.kind, e.text);
    m_errors.clear();
    m_script.clear();
    calls.clear();
    opened.clear();
    return errors;
}
