// The about screen's QR Code, drawn from the program's own payload, read back by zbarimg.

#include "build_settings.h"
#include "shell/pix_payload.h"
#include "shell/qr_svg.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

class PixQrTest : public QObject {
    Q_OBJECT

private slots:
    void theCodeReadsBackAsThePayload_data() {
        QTest::addColumn<QString>("payload");
        QTest::newRow("the build's payee") << QString::fromStdString(
            ritmora::shell::buildPixPayload({ritmora::build::pixKey, ritmora::build::pixPayeeName,
                                             ritmora::build::pixPayeeCity}));
        QTest::newRow("a long key and a message")
            << QString::fromStdString(ritmora::shell::buildPixPayload(
                   {"doacoes@radioclube.org.br", "Associação Radioamadora", "Ribeirão Preto"},
                   "***", "Obrigado pelo Ritmora e bons contatos, 73!"));
    }
    void theCodeReadsBackAsThePayload() {
        QFETCH(QString, payload);
        const std::string text = payload.toStdString();

        // The payload ends with 6304 and the CRC of everything before its four digits.
        QVERIFY(text.size() > 8);
        QCOMPARE(text.substr(text.size() - 8, 4), std::string("6304"));
        QCOMPARE(text.substr(text.size() - 4),
                 ritmora::shell::pixCrc16(std::string_view(text).substr(0, text.size() - 4)));

        const auto svg = ritmora::shell::qrCodeSvg(text);
        QVERIFY(svg.has_value());
        QSvgRenderer renderer(QByteArray::fromStdString(*svg));
        QVERIFY(renderer.isValid());
        // The view box is square, a whole number of modules with one module of quiet zone.
        QCOMPARE(renderer.viewBox().width(), renderer.viewBox().height());

        // Drawn at the frame's size inside a white border, as the screen shows it.
        QImage image(238, 238, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        renderer.render(&painter, QRectF(12, 12, 214, 214));
        painter.end();
        QTemporaryDir dir;
        const QString file = dir.filePath("qr.png");
        QVERIFY(image.save(file));

        QProcess zbar;
        zbar.start("zbarimg", {"--raw", "-q", "-Sdisable", "-Sqrcode.enable", file});
        QVERIFY(zbar.waitForFinished(30000));
        QCOMPARE(zbar.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(), payload);
    }

    void theSmallestVersionAtLevelM() {
        // 40 bytes fit version 3 at level M (42 bytes at most): 29 modules and the quiet zone.
        const auto svg = ritmora::shell::qrCodeSvg(std::string(40, 'A'));
        QVERIFY(svg.has_value());
        QVERIFY2(svg->find("viewBox=\"0 0 31 31\"") != std::string::npos,
                 svg->substr(0, 120).c_str());
    }
};

QTEST_MAIN(PixQrTest)
#include "pix_qr_test.moc"
