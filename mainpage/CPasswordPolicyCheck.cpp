/*
 * Scores a password against a rule map of flags and length bounds, reporting each check by name,
 * whether all of them hold, and a strength level taken from the length alone. check() is the only
 * place the rules are evaluated. isValid(), strength() and hintLines() each call it afresh and
 * read their keys from its map, so no state is kept between calls. hintLines() turns the same
 * results into display rows, and strengthColors() maps a level to the colours of three bars.
 */
#include "CPasswordPolicyCheck.h"

namespace {

// Characters a password may contain besides ASCII letters and digits; any other character fails
// the "characters" check.
const QString kAllowedSpecials = QStringLiteral("!%&',-.@^_~");
// Any one of these characters satisfies the at-least-one-special rule.
const QString kCountedSpecials = QStringLiteral("!%&'()*+,-.@^_~");

// Only the ASCII ranges count, so an accented letter is not a letter here and also fails the
// "characters" check.
bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Returns true at the first matching character; an empty text gives false.
template <typename Pred> bool any(const QString& text, Pred pred)
{
    for (const QChar c : text) {
        if (pred(c))
            return true;
    }
    return false;
}

} // namespace

CPasswordPolicyCheck::CPasswordPolicyCheck(QObject* parent) : QObject(parent) {}

QVariantMap CPasswordPolicyCheck::check(const QString& password, const QVariantMap& rule) const
{
    // A missing rule key reads as false, so that requirement is treated as switched off.
    const auto flag = [&rule](const char* name) {
        return rule.value(QLatin1String(name)).toBool();
    };

    // An empty password fails here; otherwise a single character outside letters, digits and
    // kAllowedSpecials fails it.
    const bool characters = !password.isEmpty() && !any(password, [](QChar c) {
        return !isAsciiLetter(c) && !isAsciiDigit(c) && !kAllowedSpecials.contains(c);
    });
    // Missing bounds read as 0, so without maxPasswordLength no non-empty password passes
    // "length".
    const int minLength = rule.value(QStringLiteral("minPasswordLength")).toInt();
    const int maxLength = rule.value(QStringLiteral("maxPasswordLength")).toInt();
    // Any character QChar::isSpace accepts fails the length check, whatever the size.
    const bool length = !any(password, [](QChar c) { return c.isSpace(); }) &&
                        password.size() >= minLength && password.size() <= maxLength;
    // Each optional check passes outright when its flag is off, so only enabled rules can make
    // "valid" false.
    const bool special = !flag("atLeastOneSpecialCharacters") ||
                         any(password, [](QChar c) { return kCountedSpecials.contains(c); });
    const bool alphabet = !flag("atLeastOneAlphabet") || any(password, isAsciiLetter);
    const bool lowerCase = !flag("atLeastOneLowerCase") || any(password, [](QChar c) {
        return c >= QLatin1Char('a') && c <= QLatin1Char('z');
    });
    const bool capital = !flag("atLeastOneCapital") || any(password, [](QChar c) {
        return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
    });
    const bool number = !flag("atLeastOneNumber") || any(password, isAsciiDigit);
    // This check compares only against the fixed text "root".
    const bool account = !flag("accountAndPasswordNotSame") || password != QLatin1String("root");

    const bool valid =
        characters && length && special && alphabet && lowerCase && capital && number && account;
    int level = Invalid;
    // Only the length picks the level: 13 or more is Strong, 9 to 12 Medium, fewer Weak, so a
    // valid 10-character password is Medium. An invalid password stays Invalid whatever its
    // length.
    if (valid)
        level = password.size() >= 13 ? Strong : (password.size() >= 9 ? Medium : Weak);

    QVariantMap result;
    result.insert(QStringLiteral("characters"), characters);
    result.insert(QStringLiteral("length"), length);
    result.insert(QStringLiteral("special"), special);
    result.insert(QStringLiteral("alphabet"), alphabet);
    result.insert(QStringLiteral("lowerCase"), lowerCase);
    result.insert(QStringLiteral("capital"), capital);
    result.insert(QStringLiteral("number"), number);
    result.insert(QStringLiteral("account"), account);
    result.insert(QStringLiteral("valid"), valid);
    result.insert(QStringLiteral("strength"), level);
    return result;
}

bool CPasswordPolicyCheck::isValid(const QString& password, const QVariantMap& rule) const
{
    return check(password, rule).value(QStringLiteral("valid")).toBool();
}

int CPasswordPolicyCheck::strength(const QString& password, const QVariantMap& rule) const
{
    return check(password, rule).value(QStringLiteral("strength")).toInt();
}

QVariantList CPasswordPolicyCheck::hintLines(const QString& password, const QVariantMap& rule) const
{
    const QVariantMap result = check(password, rule);
    QVariantList lines;
    // Copies the named check's result from the map of check(), so each row's "met" agrees with
    // that map.
    const auto add = [&](const QString& text, const char* checkName) {
        QVariantMap line;
        line.insert(QStringLiteral("text"), text);
        line.insert(QStringLiteral("check"), QLatin1String(checkName));
        line.insert(QStringLiteral("met"), result.value(QLatin1String(checkName)).toBool());
        lines.append(line);
    };
    const auto flag = [&rule](const char* name) {
        return rule.value(QLatin1String(name)).toBool();
    };

    // The length line also stands for the character check: a space or a character outside the
    // allowed set leaves it unmet.
    QVariantMap lengthLine;
    lengthLine.insert(QStringLiteral("text"),
                      tr("Be between %1-%2 characters with no space")
                          .arg(rule.value(QStringLiteral("minPasswordLength")).toInt())
                          .arg(rule.value(QStringLiteral("maxPasswordLength")).toInt()));
    lengthLine.insert(QStringLiteral("check"), QStringLiteral("length"));
    lengthLine.insert(QStringLiteral("met"),
                      result.value(QStringLiteral("length")).toBool() &&
                          result.value(QStringLiteral("characters")).toBool());
    lines.append(lengthLine);
    // Rows come in a fixed order (length, alphabet, special, number, capital, lowerCase, account),
    // which differs from the key order of check().
    if (flag("atLeastOneAlphabet"))
        add(tr("Include at least one alphabetic character"), "alphabet");
    if (flag("atLeastOneSpecialCharacters"))
        add(tr("Include at least one of these special characters: %1")
                .arg(rule.value(QStringLiteral("specialCharacters")).toString()),
            "special");
    if (flag("atLeastOneNumber"))
        add(tr("Include at least one numeric character"), "number");
    if (flag("atLeastOneCapital"))
        add(tr("Include at least one uppercase character"), "capital");
    if (flag("atLeastOneLowerCase"))
        add(tr("Include at least one lowercase character"), "lowerCase");
    if (flag("accountAndPasswordNotSame"))
        add(tr("Prohibition of a password that is the same as the username"), "account");
    return lines;
}

QStringList CPasswordPolicyCheck::strengthColors(int strength) const
{
    const QString grey = QStringLiteral("#999999");
    // Weak lights one bar, Medium two and Strong three; Invalid and any other value leave all
    // three grey.
    switch (strength) {
    case Weak:
        return {QStringLiteral("#ee3124"), grey, grey};
    case Medium:
        return {QStringLiteral("#f5a623"), QStringLiteral("#f5a623"), grey};
    case Strong:
        return {QStringLiteral("#7eb338"), QStringLiteral("#7eb338"), QStringLiteral("#7eb338")};
    default:
        return {grey, grey, grey};
    }
}
