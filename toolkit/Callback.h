// Argument-less callbacks bound to an object and one of its member functions. Widgets keep their
// own heap copy made with clone() and delete it when it is replaced and when they are destroyed,
// hence the virtual destructor.
#pragma once

class Callback0Base {
public:
    virtual void invoke() = 0;
    virtual Callback0Base* clone() const = 0;
    virtual ~Callback0Base() {}
};

template <typename T> class Callback0 : public Callback0Base {
public:
    Callback0(T* obj, void (T::*fn)()) : object(obj), method(fn) {}
    Callback0(const Callback0& other) = default;
    Callback0& operator=(const Callback0&) = delete;

    void invoke() override { (object->*method)(); }
    Callback0Base* clone() const override { return new Callback0(*this); }

private:
    T* object;
    void (T::*method)();
};
