#pragma once

#include <QString>

#include <vector>

namespace kelvo::fit {

class Mesg;

/// Another reading of a field, which applies only while a reference field of the same message holds a given value.
class SubField
{
public:
    SubField(QString name, int type, double scale, double offset, QString units);

    const QString& name() const { return _name; }
    int type() const { return _type; }
    double scale() const { return _scale; }
    double offset() const { return _offset; }
    const QString& units() const { return _units; }

    void addMap(int referenceFieldNum, double referenceValue);

    /// Whether the subfield is active: one of its maps matches what `mesg` holds now.
    bool canMesgSupport(const Mesg& mesg) const;

private:
    struct Map
    {
        int referenceFieldNum;
        double referenceValue;
    };

    QString _name;
    int _type;
    double _scale;
    double _offset;
    QString _units;
    std::vector<Map> _maps;
};

}  // namespace kelvo::fit
