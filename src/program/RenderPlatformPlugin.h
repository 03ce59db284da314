#pragma once

#include <qpa/qplatformintegrationplugin.h>

// Hands Qt the renderer's platform (program/RenderPlatform.h) under its name. Built into the
// renderer and imported there, so that Qt finds it without looking for a file.
class RenderPlatformPlugin final : public QPlatformIntegrationPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QPlatformIntegrationFactoryInterface_iid FILE "RenderPlatform.json")

public:
    QPlatformIntegration* create(const QString& key, const QStringList& parameters) override;
};
