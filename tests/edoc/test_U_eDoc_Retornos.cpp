// The document server's replies read without the centre: where a marker is
// found in a reply with characters whose capitals are longer ("ß" -> "SS"),
// and what a short consultation line leaves behind.
#include "edoc/U_eDoc_Retornos.h"

#include "platform/sys/SysUtils.h"

#include <gtest/gtest.h>

using namespace kaldo;

// "ßßß " has four characters but seven once capitalised, so a position found in the capitalised
// copy would lie three too far along in the reply itself. The texts and values cut out must be the
// same with each prefix.
TEST(Retornos, MarkersAreTakenAtTheirPlaceInTheReplyWhateverCharactersComeBefore) {
    // Each "ß" before the marker once moved the cut one character on.
    for (const QString& antes : {QString(), QStringLiteral("Straße: "), QStringLiteral("ßßß ")}) {
        // The notice runs from the marker to the full stop after the time, so "fim" is left out.
        const QString aviso = AvisoCertificadoVencido(antes + QStringLiteral("Certificado vencido em 01/12/2026 23:59:59.fim"));
        EXPECT_EQ(aviso, QStringLiteral("Certificado vencido em 01/12/2026 23:59:59.")) << antes.toStdString();
        const std::optional<QString> ambiente =
            AmbienteContingenciaCTe(QStringLiteral("[Config]\r\n") + antes + QStringLiteral("MODOOPERACAO=FSDA\r\nambiente=2\r\n"));
        ASSERT_TRUE(ambiente.has_value());
        EXPECT_EQ(*ambiente, QStringLiteral("2")) << antes.toStdString();
    }
    EXPECT_TRUE(AvisoCertificadoVencido(QStringLiteral("Certificado válido até 01/12/2027")).isEmpty());
    // There are three outcomes: no value when the mode is not FSDA, the environment when it is,
    // and an empty text when the mode is FSDA but the environment is not given.
    EXPECT_FALSE(AmbienteContingenciaCTe(QStringLiteral("MODOOPERACAO=NORMAL\r\nAMBIENTE=2")).has_value());
    EXPECT_EQ(AmbienteContingenciaCTe(QStringLiteral("MODOOPERACAO=FSDA")), QString());
}

// The line is split at "|" and the first field that is lacking is named. The last case has ten
// fields, counting the empty one, so the 11th is reported.
TEST(Retornos, AShortConsultationLineNamesTheFieldItLacksAndWritesNothing) {
    const QString chave(44, QLatin1Char('1'));
    struct {
        QString linha;
        const char* falta;
    } const casos[] = {
        {QString(), "chave de acesso, o 2º"},
        {QStringLiteral("135"), "chave de acesso, o 2º"},
        {QStringLiteral("135|") + chave + QStringLiteral("|100"), "motivo, o 4º"},
        {QStringLiteral("135|") + chave + QStringLiteral("|100|Autorizado|AUTORIZADA|S|a@b.c||16/12/2026|1201"), "série, o 11º"},
    };
    for (const auto& c : casos) {
        TRetornoManager r;
        // Values set beforehand show that a refused line changes nothing: the record must come out
        // exactly as it went in.
        r.situacao = QStringLiteral("P");
        r.id_documento = 9;
        try {
            LerLinhaConsulta(c.linha, QStringLiteral("|"), TAbaConsulta::NFe, r);
            ADD_FAILURE() << "read: " << c.linha.toStdString();
        } catch (const vcl::Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("A linha de retorno tem menos campos que os solicitados (falta o campo %1).")
                                       .arg(QString::fromUtf8(c.falta)));
        }
        EXPECT_EQ(r.situacao, QStringLiteral("P"));
        EXPECT_TRUE(r.protocolo.isEmpty() && r.chaveAcesso.isEmpty() && r.codigoRetorno.isEmpty() &&
                    r.retorno_completo.isEmpty());
        EXPECT_EQ(r.id_documento, 9);
    }
    // With the number's delimiter the series and what follows are optional.
    TRetornoManager r;
    // The final "|" is the only difference from the last refused line. It makes an 11th field that
    // is empty, so the line is accepted with no series, and "AUTORIZADA" becomes situation "A".
    LerLinhaConsulta(QStringLiteral("135|") + chave + QStringLiteral("|100|Autorizado|AUTORIZADA|S|a@b.c||16/12/2026|1201|"),
                     QStringLiteral("|"), TAbaConsulta::NFe, r);
    EXPECT_EQ(r.numero_documento, QStringLiteral("1201"));
    EXPECT_EQ(r.situacao, QStringLiteral("A"));
    EXPECT_TRUE(r.serie_documento.isEmpty());
}
