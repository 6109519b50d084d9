#include "state/state.h"

TabId *State::lastView(ShtId module)
{
    if (module < ShtId::Start || module > ShtId::Kataloge)
        return nullptr;
    const std::array views{&lngLasTa0, &lngLasTa1, &lngLasTa2, &lngLasTa3,
                           &lngLasTa4, &lngLasTa5, &lngLasTa6, &lngLasTa7};
    return views[toInt(module) - toInt(ShtId::Start)];
}
