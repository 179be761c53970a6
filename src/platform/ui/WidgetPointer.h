#pragma once

#include <memory>

class QObject;

namespace ui {

// A pointer to a Qt object that someone else may delete first, such as a child widget its window
// deletes with itself: it reads null from then on. Keeps Qt's guarded pointer out of the headers
// of the classes that hold one.
class ObjectWatch {
public:
    ObjectWatch();
    explicit ObjectWatch(QObject* object);
    ~ObjectWatch();
    ObjectWatch(const ObjectWatch&) = delete;
    ObjectWatch& operator=(const ObjectWatch&) = delete;

    void Reset(QObject* object);
    QObject* Get() const;

private:
    struct Guard;
    std::unique_ptr<Guard> guard_;
};

// An ObjectWatch that hands out the widget's own class. Only the source files that use the widget
// instantiate its members, and they know the class; the holder's header only names it.
template <class Widget>
class WidgetPointer {
public:
    WidgetPointer() = default;
    explicit WidgetPointer(Widget* widget) : watch_(widget) {}

    WidgetPointer& operator=(Widget* widget)
    {
        watch_.Reset(widget);
        return *this;
    }

    Widget* Get() const { return static_cast<Widget*>(watch_.Get()); }
    operator Widget*() const { return Get(); }
    Widget* operator->() const { return Get(); }

private:
    ObjectWatch watch_;
};

} // namespace ui
