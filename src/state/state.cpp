#include "state/state.h"

std::array<TabId *, 8> State::lastViews()
{
    return {&lngLasTa0, &lngLasTa1, &lngLasTa2, &lngLasTa3, &lngLasTa4, &lngLasTa5, &lngLasTa6, &lngLasTa7};
}

TabId *State::lastView(ShtId module)
{
    if (module < ShtId::Start || module > ShtId::Kataloge)
        return nullptr;
    return lastViews()[toInt(module) - toInt(ShtId::Start)];
}
