// A window that is loaded without its controls and builds them when it is first shown or used:
// build() makes them once (showing the window calls it), built() says whether it has. What the
// controls show comes from the program's state as they are built, never from calls kept for them.
#pragma once

namespace vantry {

class BuiltOnFirstUse
{
public:
    void build()
    {
        if (m_built)
            return;
        m_built = true;
        buildControls();
    }
    bool built() const { return m_built; }

protected:
    virtual void buildControls() = 0;
    ~BuiltOnFirstUse() = default;

private:
    bool m_built = false;
};

} // namespace vantry
