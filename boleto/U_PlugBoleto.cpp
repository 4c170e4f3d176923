#include "boleto/U_PlugBoleto.h"

#include "boleto/U_PlugBoletoCampos.h"
#include "core/U_KALDO_Arquivos.h"
#include "core/U_KALDO_Formatos.h"
#include "platform/db/db.h"
#include "platform/net/IdHTTP.h"
#include "platform/net/Json.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Codec1252.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Settings.h"
#include "platform/sys/Shell.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"

#include <nlohmann/json.hpp>

#include <QSaveFile>
#include <QUrl>

#include <memory>

namespace kaldo {

using namespace vcl;

namespace {

const QString kPathLote = QStringLiteral("/api/v1/boletos/lote");
const QString kPathBoletos = QStringLiteral("/api/v1/boletos");
const QString kPathImpressao = QStringLiteral("/api/v1/boletos/impressao/lote");
const QString kPathDownload = QStringLiteral("/api/v1/boletos/impressao/lote/");

struct TConfiguracao {
    QString urlApi, urlImpressao, cnpjSH, tokenSH, cnpjCedente, arquivoCA;
};

QString Ajuste(const char* nome) {
    return ReadSetting(QLatin1String(kChavePlugBoleto), QString::fromLatin1(nome)).trimmed();
}

TConfiguracao LeConfiguracao() {
    TConfiguracao c;
    c.urlApi = Ajuste("PlugBoletoUrlApi");
    c.urlImpressao = Ajuste("PlugBoletoUrlImpressao");
    c.cnpjSH = Ajuste("PlugBoletoCnpjSoftwareHouse");
    c.tokenSH = Ajuste("PlugBoletoTokenSoftwareHouse");
    c.cnpjCedente = Ajuste("PlugBoletoCnpjCedente");
    c.arquivoCA = Ajuste("ArquivoCA");
    if (c.cnpjCedente.isEmpty()) c.cnpjCedente = c.cnpjSH;
    const std::pair<const QString*, const char*> obrigatorios[] = {
        {&c.urlApi, "PlugBoletoUrlApi"},
        {&c.urlImpressao, "PlugBoletoUrlImpressao"},
        {&c.cnpjSH, "PlugBoletoCnpjSoftwareHouse"},
        {&c.tokenSH, "PlugBoletoTokenSoftwareHouse"}};
    for (const auto& [valor, nome] : obrigatorios)
        if (valor->isEmpty())
            throw Exception(QStringLiteral("Serviço de boletos não configurado: ") + QString::fromLatin1(nome));
    while (c.urlApi.endsWith(QLatin1Char('/'))) c.urlApi.chop(1);
    while (c.urlImpressao.endsWith(QLatin1Char('/'))) c.urlImpressao.chop(1);
    return c;
}

// The operation's clients and the texts it may show, the token taken out.
class TSessao {
public:
    TSessao() : conf_(LeConfiguracao()) {}
    std::unique_ptr<TIdHTTP> Cliente() const {
        auto h = std::make_unique<TIdHTTP>();
        h->Request = TIdHTTPRequest();
        h->Request.ContentType = QStringLiteral("application/json");
        h->CustomHeaders = QStringList{QStringLiteral("cnpj-sh: ") + conf_.cnpjSH,
                                       QStringLiteral("token-sh: ") + conf_.tokenSH,
                                       QStringLiteral("cnpj-cedente: ") + conf_.cnpjCedente};
        h->CAFile = conf_.arquivoCA;
        return h;
    }
    QString Api(const QString& caminho) const { return conf_.urlApi + caminho; }
    QString Impressao(const QString& caminho) const { return conf_.urlImpressao + caminho; }
    QString Limpa(QString texto) const {
        if (!conf_.tokenSH.isEmpty()) texto.replace(conf_.tokenSH, QStringLiteral("***"));
        return texto;
    }

private:
    TConfiguracao conf_;
};

// The body in Windows-1252: every character as itself, "?" for those the
// code page lacks (no \u escapes are written or rewritten).
QByteArray Corpo(const TJson& j) { return ToWindows1252(JsonTexto(j)); }

QString Ids(const QStringList& ids) {
    QStringList r;
    for (const QString& id : ids) r << QString::fromLatin1(QUrl::toPercentEncoding(id));
    return r.join(QLatin1Char(','));
}

TJson Membro(const TJson& j, const char* nome) {
    if (j.is_object()) {
        auto it = j.find(nome);
        if (it != j.end()) return *it;
    }
    return TJson();
}

QString Texto(const TJson& j) { return j.is_string() ? QString::fromStdString(j.get<std::string>()) : JsonString(j); }

void Linhas(TRichEdit* log, const QStringList& linhas, TColor cor) {
    log->SelAttributes()->SetColor(cor);
    log->SelAttributes()->SetStyle(TFontStyles() << fsBold);
    for (const QString& l : linhas) log->Lines()->Add(l);
}

QString Campo(TDataSet* d, const char* nome) { return d->FieldByName(QString::fromLatin1(nome))->AsString(); }

// Plain ASCII: accents dropped, anything else outside ASCII as "?".
QString Ascii(const QString& s) {
    QString r;
    for (QChar c : s.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        r += c.unicode() < 0x80 ? c : QLatin1Char('?');
    }
    return r;
}

QString Consulta(const QString& sql, double titulo) {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(sql);
    q.ParamByName(QStringLiteral("TITULO")).SetAsFloat(titulo);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields()[0]->AsString();
}

} // namespace

QStringList LinhasMensagemPlugBoleto(const QString& texto) {
    QStringList linhas;
    if (texto.trimmed().isEmpty()) return linhas;
    QString resto = texto;
    resto.remove(QLatin1Char('\r'));
    resto.remove(QLatin1Char('\n'));
    for (int i = 0; i < 8; ++i) {
        const qsizetype p = resto.indexOf(QLatin1Char('.'));
        QString linha = p >= 0 ? resto.left(p + 1) : QString();
        linhas << Ascii(linha.trimmed().left(70));
        if (p >= 0) resto.remove(0, p + 1);
    }
    return linhas;
}

QString ObservacaoPlugBoleto(TDataSet* titulos, TQuery* observacao) {
    observacao->Close();
    observacao->Open();
    QString t = observacao->FieldByName(QStringLiteral("OBSERVACAO_BOLETO"))->AsString();
    const double titulo = titulos->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsFloat();
    // A look-up that fails leaves its placeholder; the others still go.
    auto troca = [&](const char* marca, const std::function<QString()>& valor) {
        const QString m = QString::fromUtf8(marca);
        if (!t.contains(m)) return;
        try {
            t.replace(m, valor());
        } catch (const Exception&) {
        }
    };
    troca("<numero nota>", [&] {
        return Consulta(QStringLiteral(R"(SELECT /*PRG# 9070*/ NS.NOTA_SAIDA
  FROM KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R
  JOIN KALDO_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA
 WHERE R.SEQUENCIAL_TITULO_RECEBER = :TITULO
 ORDER BY NS.SEQUENCIAL_NOTA_SAIDA LIMIT 1)"),
                        titulo);
    });
    troca("<numero pedido>", [&] {
        return Consulta(QStringLiteral(R"(SELECT /*PRG# 9070*/ P.NUMERO_PEDIDO
  FROM KALDO_FIN.RELACIONAMENTO_TITULO_RECEBER R
  JOIN KALDO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO
 WHERE R.SEQUENCIAL_TITULO_RECEBER = :TITULO
 ORDER BY P.SEQUENCIAL_PEDIDO LIMIT 1)"),
                        titulo);
    });
    troca("<codigo cliente>", [&] {
        return Consulta(QStringLiteral("SELECT /*PRG# 9070*/ CODIGO_CLIENTE FROM KALDO_FIN.TITULO_RECEBER "
                                       "WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO"),
                        titulo);
    });
    troca("<codigo agente>", [&] {
        return Consulta(QStringLiteral("SELECT /*PRG# 9070*/ CODIGO_REPRESENTANTE FROM KALDO_FIN.TITULO_RECEBER "
                                       "WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO"),
                        titulo);
    });
    troca("<valor abatimento>", [&] {
        const double v = titulos->FieldByName(QStringLiteral("DESCONTO_ABATIMENTO"))->AsFloat();
        return v > 0 ? QStringLiteral(" Conceder Abatimento de R$") + FormatFloat(QStringLiteral(",0.00"), v) +
                           QStringLiteral(" sobre o Valor do Título")
                     : QString();
    });
    troca("<valor_multa>", [&] {
        return FormatFloat(QStringLiteral("####0.00"), titulos->FieldByName(QStringLiteral("VALOR_MULTA"))->AsFloat());
    });
    troca("<dias protesto>", [&] {
        const long long d = titulos->FieldByName(QStringLiteral("DIAS_PROTESTO"))->AsInteger();
        return d > 0 ? QStringLiteral("Sujeito a Protesto após ") + IntToStr(d) + QStringLiteral(" dias do Vencimento")
                     : QString();
    });
    return t;
}

namespace {

TJson Titulos(TDataSet* titulos, TQuery* observacao) {
    if (!MapaCamposRegistro) CriaMapasCamposPlugBoleto();
    TJson lista = TJson::array();
    for (titulos->First(); !titulos->Eof(); titulos->Next()) {
        TJson o = LinhaParaJSON(titulos, *MapaCamposRegistro);
        const QStringList linhas = LinhasMensagemPlugBoleto(ObservacaoPlugBoleto(titulos, observacao));
        for (int i = 0; i < linhas.size(); ++i)
            if (!linhas[i].isEmpty())
                o[QStringLiteral("TituloMensagem%1").arg(i + 1, 2, 10, QLatin1Char('0')).toStdString()] =
                    linhas[i].toStdString();
        lista.push_back(std::move(o));
    }
    return lista;
}

} // namespace

QString CorpoRegistroPlugBoleto(TDataSet* titulos, TQuery* observacao) { return JsonTexto(Titulos(titulos, observacao)); }

void RegistraBoletosPlugBoleto(TDataSet* titulos, TQuery* observacao, TRichEdit* log) {
    TSessao sessao;
    const TJson lista = Titulos(titulos, observacao);
    QStringList erros, sucessos;
    auto http = sessao.Cliente();
    titulos->First();
    for (const TJson& titulo : lista) {
        const QString nossoNumero = Campo(titulos, "NUMERO_TITULO_BANCO");
        TJson um = TJson::array();
        um.push_back(titulo);
        try {
            const QString resposta = http->PostBytes(sessao.Api(kPathLote), Corpo(um));
            if (http->ResponseCode() == 200) {
                const TJson dados = Membro(LeJson(resposta), "_dados");
                const TJson sucesso = Membro(dados, "_sucesso");
                if (sucesso.is_array() && !sucesso.empty()) {
                    const QString id = Texto(Membro(sucesso[0], "idintegracao"));
                    sucessos << QStringLiteral("Boleto com título nosso número ") + nossoNumero +
                                    QStringLiteral(" foi incluído.");
                    TQuery conta;
                    conta.SetDatabaseName(QStringLiteral("Data_Base"));
                    conta.SQL().SetText(QStringLiteral("SELECT /*PRG# 9070*/ TIPO_REMESSA FROM KALDO_FIN.CONTA_CORRENTE "
                                                       "WHERE SEQUENCIAL_CONTA_CORRENTE = :CONTA"));
                    conta.ParamByName(QStringLiteral("CONTA"))
                        .SetAsFloat(titulos->FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT"))->AsFloat());
                    conta.Open();
                    const QString tipo = conta.IsEmpty() ? QString() : conta.Fields()[0]->AsString();
                    TQuery atualiza;
                    atualiza.SetDatabaseName(QStringLiteral("Data_Base"));
                    atualiza.SQL().SetText(QStringLiteral(R"(UPDATE /*PRG# 9070*/ KALDO_FIN.TITULO_RECEBER
   SET ID_INTEGRACAO_PLUGBOLETO = :ID_INTEGRACAO_PLUGBOLETO, TIPO_REMESSA = :TIPO_REMESSA
 WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER)"));
                    atualiza.ParamByName(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO")).SetAsString(id);
                    atualiza.ParamByName(QStringLiteral("TIPO_REMESSA")).SetAsString(tipo);
                    atualiza.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))
                        .SetAsFloat(titulos->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsFloat());
                    atualiza.ExecSQL();
                } else {
                    TJson falha = Membro(dados, "_falha");
                    TJson detalhe = falha.is_array() && !falha.empty()
                                        ? Membro(Membro(falha[0], "_erro"), "erros")
                                        : TJson();
                    QString texto = detalhe.is_null() ? QString() : JsonTexto(detalhe);
                    texto.remove(QLatin1Char('{'));
                    texto.remove(QLatin1Char('}'));
                    erros << QStringLiteral("Ocorreu um erro:") + sessao.Limpa(texto);
                }
            }
        } catch (const EIdHTTPProtocolException& e) {
            if (e.ErrorCode() == 400) {
                if (log)
                    erros << QStringLiteral("Boleto com o título nosso número ") + nossoNumero +
                                 QStringLiteral(" não foi incluído. ")
                          << QStringLiteral("Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou "
                                            "Cedente Convenio Número. Campos Obrigatórios. ");
                else
                    MessageBox(sessao.Limpa(e.ErrorMessage()), QString(), MB_OK);
                MessageDlg(QStringLiteral(" Boleto ") + nossoNumero +
                               QStringLiteral(" não Gerado, Verifique os campos Cedente Conta Número, ") +
                               QStringLiteral("Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios."),
                           mtWarning, mbOKOnly);
            } else if (e.ErrorCode() == 403) {
                if (log)
                    erros << QStringLiteral("Boleto com título nosso número ") + nossoNumero +
                                 QStringLiteral(" não foi incluído. ")
                          << QStringLiteral("Número do Banco, Conta e/ou Dígito Verificador Inválidos. ");
                else
                    MessageDlg(QStringLiteral(" Boleto ") + nossoNumero +
                                   QStringLiteral(" não Gerado, Número do Banco, Conta e/ou Dígito Verificador Inválidos. "),
                               mtWarning, mbOKOnly);
            }
        }
        titulos->Next();
    }
    if (log) {
        if (!erros.isEmpty()) Linhas(log, erros, clRed);
        if (!sucessos.isEmpty()) Linhas(log, sucessos, clGreen);
        if (log->CanFocus()) log->SetFocus();
    }
}

void GravaBoletoPlugBoleto(const TDadosBoleto& dados) {
    try {
        TQuery insere;
        insere.SetDatabaseName(QStringLiteral("Data_Base"));
        insere.SQL().SetText(QStringLiteral(R"(INSERT /*PRG# 9070*/ INTO KALDO_FIN.TITULO_RECEBER_BOLETO
       (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO, BOLETO_IMPRESSO, USUARIO_CRIACAO,
        DATA_CRIACAO, ORIGEM, VALOR_BOLETO, JUSTIFICATIVA)
VALUES (nextval('KALDO_FIN.SQ_TITULO_RECEBER_BOLETO'), :SEQUENCIAL_TITULO_RECEBER, :NOME_ARQUIVO, :BOLETO_IMPRESSO,
        upper(session_user), LOCALTIMESTAMP(0), :ORIGEM, :VALOR_BOLETO, :JUSTIFICATIVA))"));
        insere.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetAsFloat(dados.sequencialTitulo);
        insere.ParamByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(dados.nomeArquivo);
        insere.ParamByName(QStringLiteral("BOLETO_IMPRESSO")).SetAsBlob(dados.arquivoBoleto);
        TParam& origem = insere.ParamByName(QStringLiteral("ORIGEM"));
        TParam& justificativa = insere.ParamByName(QStringLiteral("JUSTIFICATIVA"));
        if (dados.origem.isEmpty()) {
            origem.SetDataType(ftString);
            origem.Clear();
            justificativa.SetDataType(ftString);
            justificativa.Clear();
        } else {
            origem.SetAsString(dados.origem);
            justificativa.SetAsString(dados.justificativa);
        }
        insere.ParamByName(QStringLiteral("VALOR_BOLETO")).SetAsFloat(dados.valorBoleto);
        insere.ExecSQL();
    } catch (const EDatabaseError& e) {
        MessageBox(e.Message(), QString(), MB_OK);
    }
}

void ConsultaBoletoPlugBoleto(TDataSet* titulos, const QString& modulo, const QString& origem,
                              const QString& justificativa) {
    TSessao sessao;
    if (!MapaCamposRegistro) CriaMapasCamposPlugBoleto();
    auto api = sessao.Cliente();
    auto impressao = sessao.Cliente();
    if (titulos->RecordCount() > 1) titulos->First();
    for (; !titulos->Eof(); titulos->Next()) {
        TField* campoId = titulos->FieldByName(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO"));
        if (campoId->IsNull()) continue;
        const QString id = campoId->AsString();
        const TJson achados = Membro(LeJson(api->Get(sessao.Api(kPathBoletos) + QStringLiteral("?IdIntegracao=") + Ids({id}))),
                                     "_dados");
        if (achados.is_array() && achados.empty()) continue;
        TJson pedido = LinhaParaJSON(titulos, *MapaCamposImpressao);
        pedido["Boletos"] = TJson::array({id.toStdString()});
        const QString resposta = api->PostBytes(sessao.Api(kPathImpressao), Corpo(pedido));
        if (resposta.contains(QLatin1String("FALHA"))) {
            const TJson motivo = Membro(LeJson(api->Get(sessao.Api(kPathBoletos) + QStringLiteral("?idIntegracao=") + Ids({id}))),
                                        "_dados");
            const QString texto = motivo.is_array() && !motivo.empty() ? Texto(Membro(motivo[0], "motivo")) : QString();
            MessageDlg(QStringLiteral("Atenção! Boleto em situação de Falha, por favor, verifique os dados do título."),
                       mtWarning, mbOKOnly);
            MessageDlg(sessao.Limpa(texto), mtError, mbOKOnly);
            Abort();
        }
        const QString protocolo = Texto(Membro(Membro(LeJson(resposta), "_dados"), "protocolo"));
        Sleep(5000);
        const QByteArray pdf = impressao->GetBytes(sessao.Impressao(kPathDownload) + Ids({protocolo}));
        if (!pdf.startsWith("%PDF-"))
            throw Exception(QStringLiteral("O serviço de boletos não devolveu um PDF para o protocolo ") + protocolo + u'.');
        const double titulo = titulos->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsFloat();
        bool grava = origem == QLatin1String("TITULOS_RECEBER");
        if (origem == QLatin1String("E-DOC")) {
            TQuery existe;
            existe.SetDatabaseName(QStringLiteral("Data_Base"));
            existe.SQL().SetText(QStringLiteral("SELECT /*PRG# 9070*/ 1 FROM KALDO_FIN.TITULO_RECEBER_BOLETO "
                                                "WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO"));
            existe.ParamByName(QStringLiteral("TITULO")).SetAsFloat(titulo);
            existe.Open();
            grava = existe.IsEmpty();
        }
        if (!grava) continue;
        TDadosBoleto d;
        d.sequencialTitulo = titulo;
        d.valorBoleto = titulos->FieldByName(QStringLiteral("VALOR"))->AsFloat();
        d.nomeArquivo = QStringLiteral("pb_%1_%2.pdf").arg(FormatDateTime(QStringLiteral("dd-mm-yyyy"), Date()),
                                                           NomeArquivoValido(id));
        if (modulo == QLatin1String("FINANCEIRO")) d.origem = QStringLiteral("M");
        else if (modulo == QLatin1String("GESTAO_VENDAS")) d.origem = QStringLiteral("A");
        if (!d.origem.isEmpty()) d.justificativa = justificativa;
        d.arquivoBoleto = pdf;
        GravaBoletoPlugBoleto(d);
    }
}

void ImprimeBoletosPlugBoleto(TDataSet* titulos, const QString& acao, const QString& pasta, TRichEdit* log) {
    TSessao sessao;
    if (!MapaCamposRegistro) CriaMapasCamposPlugBoleto();
    const QString alvo = (pasta.isEmpty() ? PrivateTempFolder() : pasta) + QStringLiteral("VERANTISPlugBoleto.pdf");
    titulos->Close();
    titulos->Open();
    QStringList ids;
    for (titulos->First(); !titulos->Eof(); titulos->Next()) {
        TField* f = titulos->FieldByName(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO"));
        if (!f->IsNull()) ids << f->AsString();
    }
    auto api = sessao.Cliente();
    auto impressao = sessao.Cliente();
    QByteArray pdf;
    QString protocolo;
    try {
        const TJson achados =
            Membro(LeJson(api->Get(sessao.Api(kPathBoletos) + QStringLiteral("?IdIntegracao=") + Ids(ids))), "_dados");
        if (log && achados.is_array() && achados.empty())
            Linhas(log, {QStringLiteral("Não foi possível solicitar os Boletos")}, clRed);
        TJson boletos = TJson::array();
        if (achados.is_array())
            for (const TJson& a : achados) boletos.push_back(Texto(Membro(a, "idintegracao")).toStdString());
        TJson pedido = LinhaParaJSON(titulos, *MapaCamposImpressao);
        pedido["Boletos"] = boletos;
        const QString resposta = api->PostBytes(sessao.Api(kPathImpressao), Corpo(pedido));
        protocolo = Texto(Membro(Membro(LeJson(resposta), "_dados"), "protocolo"));
        Sleep(6000);
        pdf = impressao->GetBytes(sessao.Impressao(kPathDownload) + Ids({protocolo}));
    } catch (const EIdHTTPProtocolException& e) {
        const int c = e.ErrorCode();
        if (c == 400 || c == 401 || c == 403 || c == 404)
            MessageDlg(QStringLiteral("Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. "), mtWarning,
                       mbOKOnly);
        Abort();
    }
    if (!pdf.startsWith("%PDF-"))
        throw Exception(QStringLiteral("O serviço de boletos não devolveu um PDF para o protocolo ") + protocolo + u'.');
    // Written under a temporary name and then put in place.
    QSaveFile arquivo(alvo);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(pdf) != pdf.size() || !arquivo.commit())
        throw EInOutError(QStringLiteral("Não foi possível gravar o arquivo ") + alvo);
    if (acao == QLatin1String("Print")) ImprimeArquivo(alvo);
    else if (acao == QLatin1String("Open")) AbreArquivo(alvo);
}

} // namespace kaldo
