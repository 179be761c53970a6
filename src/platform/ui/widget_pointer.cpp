/*
 * Watches a QObject without owning it: the QPointer behind guard_ turns null when the object is
 * destroyed, so Get then answers null.
 */
#include "platform/ui/WidgetPointer.h"

#include <QPointer>

namespace ui {

struct ObjectWatch::Guard {
    QPointer<QObject> object;
};

ObjectWatch::ObjectWatch() : guard_(std::make_unique<Guard>()) {}

ObjectWatch::ObjectWatch(QObject* object) : guard_(std::make_unique<Guard>(Guard{object})) {}

ObjectWatch::~ObjectWatch() = default;

void ObjectWatch::Reset(QObject* object) { guard_->object = object; }

QObject* ObjectWatch::Get() const { return guard_->object.data(); }

} // namespace ui
