// The one instance of a service, made on first use.
#pragma once

namespace plinvo {

template <class T>
class Singleton {
public:
    static T* getInstance() {
        static T instance;
        return &instance;
    }
};

}  // namespace plinvo
