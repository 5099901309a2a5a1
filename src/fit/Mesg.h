#pragma once

#include "fit/DateTime.h"
#include "fit/Field.h"
#include "fit/Fit.h"
#include "platform/Bytes.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace kelvo::fit {

class MesgDefinition;

/// What becomes of a number that its field has no room for.
enum class OutOfRange : std::uint8_t {
    Wrap,       ///< Its low bits are written.
    Invalidate  ///< It is written as the invalid value, so that no reader takes it for a measurement.
};

/// A FIT message: the fields that have been set, in the order in which they were first set. The classes in
/// `fit/messages` add a typed getter and setter for each field of the profile.
class Mesg
{
public:
    /// What an integer read gives for a field that is absent or a subfield that is not active.
    static constexpr std::int32_t NO_INTEGER = std::numeric_limits<std::int32_t>::min();

    /// The message "unknown".
    Mesg();
    Mesg(QString name, int num);
    /// A copy takes only the fields that hold a value, so that of a template has none.
    Mesg(const Mesg& source);
    Mesg& operator=(const Mesg& source);
    Mesg(Mesg&&) = default;
    Mesg& operator=(Mesg&&) = default;
    virtual ~Mesg() = default;

    const QString& getName() const { return name; }
    int getNum() const { return num; }
    int getLocalNum() const { return _localNum; }
    /// Throws for a number outside 0 to 15.
    void setLocalNum(int localNum);

    int getNumFields() const { return static_cast<int>(fields.size()); }
    const std::vector<Field>& getFields() const { return fields; }
    const Field* getField(int fieldNum) const;
    /// Also finds a field by the name of one of its subfields; with `check`, only of an active one.
    const Field* getField(QStringView fieldName, bool check = true) const;
    bool hasField(int fieldNum) const { return getField(fieldNum) != nullptr; }
    void addField(Field field);
    /// Replaces the field of the same number, or appends.
    void setField(Field field);
    /// Sets each field of `other`, if that has the same global number.
    void setFields(const Mesg& other);

    /// A value for a subfield that is not active is dropped, so set the reference field first.
    void setFieldValue(int fieldNum, int index, const FieldValue& value, int subFieldIndex = Field::MAIN);

    std::int32_t getFieldIntegerValue(int fieldNum, int index, int subFieldIndex) const;
    /// Not a number for a field that is absent or a subfield that is not active.
    double getFieldDoubleValue(int fieldNum, int index = 0,
                               int subFieldIndex = Fit::SUBFIELD_INDEX_ACTIVE_SUBFIELD) const;
    std::optional<QString> getFieldStringValue(int fieldNum, int index, int subFieldIndex) const;
    int getNumFieldValues(int fieldNum, SubFieldSelector subField) const;
    int getNumFieldValues(QStringView fieldName, SubFieldSelector subField) const;

    int GetActiveSubFieldIndex(int fieldNum) const;
    QString GetActiveSubFieldName(int fieldNum) const;

    /// None for 0 and for not a number.
    std::optional<DateTime> timestampToDateTime(double timestamp) const;

    /// Appends the data record, laid out by `definition` or else by the message itself.
    void write(Bytes& stream, const MesgDefinition* definition = nullptr) const;

    QString name;
    int num;
    std::vector<Field> fields;
    /// Seconds that are added to a device-relative timestamp when it is read.
    double systemTimeOffset = 0;
    OutOfRange outOfRange = OutOfRange::Wrap;

private:
    Field* findField(int fieldNum);
    int settledSubFieldIndex(int fieldNum, int subFieldIndex) const;
    /// `field`, unless it is null or the selected subfield exists and is not active.
    const Field* ifActive(const Field* field, SubFieldSelector subField) const;

    int _localNum = 0;
};

}  // namespace kelvo::fit
