// The point of sale's settings, the service status, the coupon's log and the
// contingency reasons.
#include "edoc/U_eDoc.h"

#include "core/U_Global_Library.h"
#include "core/U_KALDO.h"
#include "platform/db/db.h"
#include "platform/sys/Settings.h"
#include "platform/net/net.h"
#include "platform/ui/ui.h"

#include <QRegularExpression>

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

// The document server's password of a company: an installation setting, as
// for the centre's own settings.
const char* kChaveSenhaEDoc = "Software\\Kaldo\\eDoc\\Senha";

bool TemControle(const QString& s) {
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return true;
    return false;
}

} // namespace

void TF_eDoc::setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                      TOrigemEnvio_Log Origem_Envio_log) {
    FtipoConexao = tipoConexao;
    TQuery* q;
    if (tipoConexao == tcDBE) {
        q = Q_Parametros_NFCe_DBE;
        q->Close();
        q->SetDatabaseName(bancoNFCe());
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(empresa);
        q->ParamByName(QStringLiteral("SEQUENCIAL_PDV")).SetAsFloat(Sequencial_PDV);
        q->Open();
    } else {
        abrirParametros(empresa);
        q = Q_Parametros;
    }
    if (q->IsEmpty()) return;
    const QString nomeSenha = QStringLiteral("Empresa%1").arg(empresa);
    const QString senha = ReadSetting(QLatin1String(kChaveSenhaEDoc), nomeSenha);
    auto vazio = [&](const char* campo) { return q->FieldByName(QLatin1String(campo))->AsString().trimmed().isEmpty(); };
    if (vazio("EDOC_HOST")) throw Exception(QStringLiteral("Atenção! Host não configurado!"));
    if (vazio("EDOC_PORTA")) throw Exception(QStringLiteral("Atenção! Porta não configurada!"));
    if (vazio("EDOC_GRUPO")) throw Exception(QStringLiteral("Atenção! Grupo não configurado!"));
    if (vazio("EDOC_USUARIO")) throw Exception(QStringLiteral("Atenção! Usuario não configurado!"));
    if (senha.trimmed().isEmpty()) throw Exception(QStringLiteral("Atenção! Senha não configurada!"));
    if (vazio("EDOC_DELIMITADOR")) throw Exception(QStringLiteral("Atenção! Delimitador não configurado!"));
    const QString host = q->FieldByName(QStringLiteral("EDOC_HOST"))->AsString().trimmed();
    const QString porta = q->FieldByName(QStringLiteral("EDOC_PORTA"))->AsString().trimmed();
    const QString cnpj = q->FieldByName(QStringLiteral("CNPJ"))->AsString();
    const QString grupo = q->FieldByName(QStringLiteral("EDOC_GRUPO"))->AsString();
    const QString usuario = q->FieldByName(QStringLiteral("EDOC_USUARIO"))->AsString();
    // The credentials go only to a host name or address and a port; a
    // control character would split the header line.
    if (!HostValido(host)) throw Exception(QStringLiteral("Atenção! Host do eDoc inválido (EDOC_HOST): ") + host);
    bool portaOk = false;
    const int p = porta.toInt(&portaOk);
    if (!portaOk || p < 1 || p > 65535)
        throw Exception(QStringLiteral("Atenção! Porta do eDoc inválida (EDOC_PORTA): ") + porta);
    if (TemControle(cnpj) || TemControle(grupo) || TemControle(usuario) || TemControle(senha))
        throw Exception(QStringLiteral("Atenção! Credenciais do eDoc com caracteres inválidos!"));
    ServerURL = QStringLiteral("http://") + (host.contains(u':') ? u'[' + host + u']' : host) + QLatin1Char(':') +
                QString::number(p);
    IdHTTP1->CustomHeaders = QStringList{QStringLiteral("Cookie: DorivezOZUZud=cnpj=") + cnpj + QStringLiteral("&grupo=") +
                                         grupo + QStringLiteral("&usuario=") + usuario + QStringLiteral("&senha=") +
                                         senha + QLatin1Char(';')};
    delimitador = q->FieldByName(QStringLiteral("EDOC_DELIMITADOR"))->AsString();
    fOrigemEnvioNota = Origem_Envio_log;
    parametrosCarregados_ = true;
    falhaParametros_.clear();
}

TStatusNFCe TF_eDoc::ValidarStatusNFCe(const QString& retorno) { return LerStatusNFCePDV(retorno); }

TStatusNFCe TF_eDoc::ConsultarStatusNFCe(TCustomRichEdit* mmFita) {
    try {
        RegistrarLogNFCe(QStringLiteral("Consultando Status do Serviço..."), mmFita, 0);
        const QString retorno = requisitarGet(QStringLiteral("/DorivezOZUZud/nfce/status"));
        const TStatusNFCe status = ValidarStatusNFCe(retorno);
        RegistrarLogNFCe(QStringLiteral("   ") + retorno, mmFita, 0);
        return status;
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(e.Message());
    }
}

TStatusNFCe TF_eDoc::ConsultarStatusNFe(TCustomRichEdit* mmFita) {
    try {
        TStatusNFCe status;
        const QString retorno = requisitarGet(QStringLiteral("/DorivezOZUZud/nfe/status"));
        if (!verificarCertificadoVencido(retorno)) {
            validaException(retorno);
            status = ValidarStatusNFeParametros(retorno);
        }
        RegistrarLogNFCe(QStringLiteral("   ") + retorno, mmFita, 0);
        return status;
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        throw Exception(e.Message());
    }
}

void TF_eDoc::RegistrarLogNFCe(const QString& Ocorrencia, TCustomRichEdit* mmFita, double idCupom) {
    const bool gravar = Ocorrencia == QLatin1String("Gravar");
    if ((fOrigemEnvioNota == oePDV || fOrigemEnvioNota == oeThreadEnvio || gravar) && idCupom > 0) {
        try {
            TQuery q;
            q.SetDatabaseName(bancoNFCe());
            if (mmFita) {
                QString rtf;
                if (fOrigemEnvioNota == oeGerenciadoreDOC && gravar) {
                    TQuery atual;
                    atual.SetDatabaseName(bancoNFCe());
                    atual.SQL().SetText(QStringLiteral("SELECT LOG_OPERACAO_VENDA FROM KALDO_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM"));
                    atual.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(idCupom);
                    atual.Open();
                    rtf = RtfAcrescentaMemo(atual.FieldByName(QStringLiteral("LOG_OPERACAO_VENDA"))->AsString(), *mmFita);
                } else {
                    rtf = RtfDoMemo(*mmFita);
                }
                q.SQL().SetText(QStringLiteral("UPDATE KALDO_PDV.CUPOM SET LOG_OPERACAO_VENDA = :LOG WHERE ID_CUPOM = :ID_CUPOM"));
                q.ParamByName(QStringLiteral("LOG")).SetAsString(rtf);
            } else {
                q.SQL().SetText(QStringLiteral("UPDATE KALDO_PDV.CUPOM SET LOG_OPERACAO_ENVIO = :LOG WHERE ID_CUPOM = :ID_CUPOM"));
                q.ParamByName(QStringLiteral("LOG")).SetAsString(Ocorrencia);
            }
            q.ParamByName(QStringLiteral("ID_CUPOM")).SetAsFloat(idCupom);
            q.ExecSQL();
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& e) {
            throw Exception(QStringLiteral("Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: ") + e.Message());
        }
    }
    if (mmFita && !gravar) {
        // A line break inside the text starts a new line of the memo, as in a rich edit.
        static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
        const QStringList partes = Ocorrencia.split(quebra);
        for (int i = 0; i < partes.size(); ++i) mmFita->Lines()->Add(i == 0 ? QStringLiteral("   ") + partes[i] : partes[i]);
    }
}

void TF_eDoc::CarregarMotivosContingenciaNFCe(TComboBox* Combo) {
    if (!Q_Parametros_NFCe_DBE->Active()) {
        Q_Parametros_NFCe_DBE->SetDatabaseName(bancoNFCe());
        Q_Parametros_NFCe_DBE->Open();
    }
    const QStringList motivos =
        Q_Parametros_NFCe_DBE->FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA"))->AsString().split(u';');
    for (const QString& m : motivos)
        if (!m.trimmed().isEmpty()) Combo->Items()->Add(m.trimmed());
    Combo->SetItemIndex(-1);
}

} // namespace kaldo
