/*
 * Walks a JSON value alongside a schema object, one keyword at a time, and collects a line for
 * every fault with the path where it was found. Checker keeps the root schema so $ref can resolve
 * into its $defs from any depth. check recurses through properties, items and $ref, extending the
 * path as it goes.
 */
#pragma once
// Checks a JSON value against a JSON Schema, for the tests that pin the
// live feed's document to docs/feed.schema.json. The keywords the schema
// uses: type, const, enum, required, properties, additionalProperties
// (false), items, minItems, maxItems, minimum, maximum, maxLength, pattern
// and $ref to the schema's own $defs. Any other keyword is a fault of the
// schema, reported as such, so that nothing in it goes unchecked.

#include <algorithm>
#include <cmath>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <QStringList>

namespace jsonschema {

// The whole schema is kept so that a $ref in any nested schema resolves against the root's $defs.
class Checker
{
public:
    explicit Checker(const QJsonObject &schema) : m_root(schema) {}

    // What is wrong with the value, one line a fault; none when it fits.
    QStringList faults(const QJsonValue &value) const
    {
        QStringList found;
        // Paths start at $ and grow as .field and [index], so a fault reads as "$.players[2].name:
        // too long".
        check(value, m_root, QStringLiteral("$"), found);
        return found;
    }

private:
    // A double with no fractional part, such as 3.0, counts as an integer, since JSON does not
    // tell 3 from 3.0.
    static QString typeOf(const QJsonValue &value)
    {
        switch (value.type()) {
        case QJsonValue::Null:
            return QStringLiteral("null");
        case QJsonValue::Bool:
            return QStringLiteral("boolean");
        case QJsonValue::Double:
            return value.toDouble() == std::floor(value.toDouble()) ? QStringLiteral("integer")
                                                                    : QStringLiteral("number");
        case QJsonValue::String:
            return QStringLiteral("string");
        case QJsonValue::Array:
            return QStringLiteral("array");
        case QJsonValue::Object:
            return QStringLiteral("object");
        default:
            return QStringLiteral("undefined");
        }
    }

    static bool isOfType(const QJsonValue &value, const QString &type)
    {
        const QString actual = typeOf(value);
        // An integer also passes as a number, but a number with a fraction never passes as an
        // integer.
        return actual == type || (type == QLatin1String("number") && actual == QLatin1String("integer"));
    }

    void check(const QJsonValue &value, const QJsonObject &schema, const QString &at, QStringList &found) const
    {
        static const QStringList notChecked{"$schema", "$id", "title", "description", "$defs"};
        // Each keyword is applied on its own and every fault is kept, so one value can yield
        // several lines.
        for (auto keyword = schema.begin(); keyword != schema.end(); ++keyword) {
            const QString name = keyword.key();
            const QJsonValue rule = keyword.value();
            if (name == QLatin1String("$ref")) {
                const QString path = rule.toString();
                const QString prefix = QStringLiteral("#/$defs/");
                // mid(8) drops the 8 letters of "#/$defs/", so "#/$defs/player" looks up "player".
                // A $ref of any other form is reported, not followed.
                if (!path.startsWith(prefix) || !m_root[QStringLiteral("$defs")].toObject().contains(path.mid(8)))
                    found << at + QStringLiteral(": the schema's $ref ") + path + QStringLiteral(" leads nowhere");
                else
                    check(value, m_root[QStringLiteral("$defs")].toObject()[path.mid(8)].toObject(), at, found);
            } else if (name == QLatin1String("type")) {
                // type may be one name or a list; the fault shows the list in compact JSON, such
                // as ["string","null"].
                const QJsonArray types = rule.isArray() ? rule.toArray() : QJsonArray{rule};
                if (std::none_of(types.begin(), types.end(),
                                 [&](const QJsonValue &type) { return isOfType(value, type.toString()); }))
                    found << QStringLiteral("%1: a %2, not of type %3")
                                 .arg(at, typeOf(value),
                                      QString::fromUtf8(QJsonDocument(types).toJson(QJsonDocument::Compact)));
            } else if (name == QLatin1String("const")) {
                if (value != rule)
                    found << at + QStringLiteral(": not the constant");
            } else if (name == QLatin1String("enum")) {
                const QJsonArray choices = rule.toArray();
                if (!choices.contains(value))
                    found << at + QStringLiteral(": not one of the values allowed");
            } else if (name == QLatin1String("required")) {
                // required and properties act only on objects; a value of another type is left for
                // type to report.
                for (const QJsonValue &field : rule.toArray())
                    if (value.isObject() && !value.toObject().contains(field.toString()))
                        found << at + QStringLiteral(": lacks \"") + field.toString() + QLatin1Char('"');
            } else if (name == QLatin1String("properties")) {
                const QJsonObject fields = rule.toObject();
                const QJsonObject object = value.toObject();
                // Only the fields present are checked here; a missing field is reported by
                // required.
                for (auto field = fields.begin(); value.isObject() && field != fields.end(); ++field)
                    if (object.contains(field.key()))
                        check(object[field.key()], field.value().toObject(), at + QLatin1Char('.') + field.key(),
                              found);
            } else if (name == QLatin1String("additionalProperties")) {
                const QJsonObject fields = schema[QStringLiteral("properties")].toObject();
                // toBool(true) is true both for true and for a value that is not a boolean, such
                // as a sub-schema, and neither is enforced, so both are reported. Fields outside
                // properties are reported one by one either way.
                if (rule.toBool(true))
                    found << at + QStringLiteral(": the schema allows other fields, which is not checked");
                for (const QString &field : value.toObject().keys())
                    if (!fields.contains(field))
                        found << at + QStringLiteral(": holds a field not in the schema, \"") + field
                                     + QLatin1Char('"');
            } else if (name == QLatin1String("items")) {
                // toArray gives an empty array for a value that is not an array, so items checks
                // nothing on it.
                const QJsonArray items = value.toArray();
                for (qsizetype i = 0; i < items.size(); ++i)
                    check(items[i], rule.toObject(), QStringLiteral("%1[%2]").arg(at).arg(i), found);
            } else if (name == QLatin1String("minItems") || name == QLatin1String("maxItems")) {
                const qsizetype size = value.toArray().size();
                const bool least = name == QLatin1String("minItems");
                if (value.isArray() && (least ? size < rule.toInteger() : size > rule.toInteger()))
                    found << QStringLiteral("%1: %2 items").arg(at).arg(size);
            } else if (name == QLatin1String("minimum") || name == QLatin1String("maximum")) {
                const bool least = name == QLatin1String("minimum");
                if (value.isDouble()
                    && (least ? value.toDouble() < rule.toDouble() : value.toDouble() > rule.toDouble()))
                    found << QStringLiteral("%1: %2 is out of bounds").arg(at).arg(value.toDouble());
            } else if (name == QLatin1String("maxLength")) {
                // Length counts code points, not UTF-16 units: an emoji stored as a surrogate pair
                // counts as one.
                if (value.isString() && value.toString().toUcs4().size() > rule.toInteger())
                    found << at + QStringLiteral(": too long");
            } else if (name == QLatin1String("pattern")) {
                // The match is not anchored, so a pattern passes wherever it matches in the string
                // unless it carries ^ and $ itself.
                if (value.isString() && !QRegularExpression(rule.toString()).match(value.toString()).hasMatch())
                    found << at + QStringLiteral(": does not match ") + rule.toString();
            } else if (!notChecked.contains(name)) {
                found << at + QStringLiteral(": the schema's keyword ") + name + QStringLiteral(" is not checked");
            }
        }
    }

    QJsonObject m_root;
};

} // namespace jsonschema
