// Homologation of a boleto configuration: while a pair of collection kind and
// account is in homologation each boleto stores its configuration as an
// enciphered key; once homologated each boleto compares the configuration with
// the key and records a divergence per changed value.
#include "edoc/U_EdocImpressaoBoleto.h"

#include "core/U_KALDO.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/ui.h"

namespace kaldo {

using namespace vcl;

namespace {

// The sources of layout 1, in order; "#x" are values of the form, "F:"/"V:"
// the finance and sales parameters. The agency data stands for six values.
const char* const kFontes[] = {
    "NUMERO_DOCUMENTO_BOLETO", "IMPRESSAO_VENCIMENTO_FAT", "COMPLEMENTO_CEDENTE", "VALOR_MINIMO_BOLETO",
    "NAO_EMITE_BOLETO_FATURAMENTO", "TAXA_ADICIONAL", "PERCENTUAL_MORA_DIARIA", "LOCAL_PAGAMENTO", "CARTEIRA",
    "CARTEIRA_IMPRESSAO", "ESPECIE_BOLETO", "NOME_CEDENTE", "IMPRIME_ENDERECO_CEDENTE", "ENDERECO_CEDENTE",
    "IMPRIME_SACADOR_AVALISTA", "USO_BANCO_COBRANCA", "IMPRIME_DIGITO_VERIFICADOR", "NOSSO_NUMERO_REGRA_PADRAO",
    "ACEITE_COBRANCA", "CODIGO_CEDENTE_FORMATADO", "CODIGO_CEDENTE", "DIGITO_CEDENTE", "CODIGO_EMPRESA_BANCO",
    "IDENTIFICACAO_EMPRESA_COBRANCA", "SEQ_CONTA_CORRENTE_DEFAULT", "CONTA_CORRENTE_DEFAULT",
    "DIGITO_CONTA_CORRENTE_DEFAULT", "TIPO_CONTA", "MULTA", "TIPO_IDENTIFICADOR_BOLETO", "COBRANCA_REGISTRADA",
    "TIPO_COBRANCA_CARTEIRA", "CIP", "BOLETO_RESPONSABILIDADE", "DIAS_PROTESTO", "CODIGO_CONVENIO_PAGAMENTO",
    "LINHA_DIGITAVEL_RECIB_PAGADOR", "OPERACAO_DAYCOVAL", "CODIGO_CEDENTE_DAYCOVAL", "DIGITO_CEDENTE_DAYCOVAL",
    "NOME_BENEFICIARIO", "F:IMPRIME_COMPROVANTE_ENTREGA", "#V_ObservacaoBoleto", "#V_PostoAgencia",
    "SEQ_CONTA_CORRESPONDENTE", "BANCO_CORRESPONDENTE", "#V_DadosAgenciaBoleto", "V:DESCONTO_ABATIMENTO_BOLETO",
    "NOSSO_NUMERO_INI", "NOSSO_NUMERO_FIM", "PREFIXO_BOLETO", "QUANTIDADE_RESTA_MSG", "FLAG_MENSAGEM"};

// The 53 sources above give 58 values, as the agency entry counts for six: 52 + 6. It is also the
// number of labels, and limits the comparison at the end of ValidaHomologacaoBoleto.
constexpr int kValores = 58;

// Empty parts are kept, since a value is known by its position alone: "a||b" gives three parts. An
// empty text gives one empty part, not none. Line breaks are removed first, so a value that
// differs only in them counts as unchanged.
QStringList Partes(const QString& texto) {
    QString t = texto;
    t.remove(u'\r');
    t.remove(u'\n');
    return t.split(u'|');
}

// An empty dataset gives an empty text instead of a field read, so the value still takes its place
// in the key and those after it don't shift.
QString Linha(TDataSet* ds, const char* campo) {
    return ds->IsEmpty() ? QString() : ds->FieldByName(QString::fromLatin1(campo))->AsString();
}

} // namespace

// Built once and shared. The order is that of the values in the key, not of kFontes: both run
// together up to index 46, where the agency entry takes the labels from "Agencia Default" to
// "Dígito Conta Correspondente" (46 to 51), so DESCONTO_ABATIMENTO_BOLETO, source 47, has label
// 52.
const QStringList& TF_eDocImpressaoBoleto::RotulosHomologacao() {
    static const QStringList rotulos{
        "Número Documento", "Impressão Vencimento", "Complemento Cedente", "Valor Mínimo Boleto",
        "Não Imprimir/Enviar Boleto no Faturamento", "Taxa Adicional", "Mora Diária", "Local Pagamento", "Carteira",
        "Carteira Boleto", "Espécie Boleto", "Nome Cedente", "Imprime Endereço Cedente", "Endereço Cedente",
        "Imprime Sacador Avalista", "Uso Banco", "Imprime Dígito Verificador",
        "Seguir Regra Padrão para o Nosso Número", "Aceite", "Código Cedente Formatado", "Código Cedente",
        "Dígito Cedente", "Código Empresa Banco", "Identificação Empresa", "Sequencial Conta Corrente Default",
        "Conta Corrente Default", "Dígito Conta Corrente Default", "Tipo Conta", "Multa", "Tipo Identificador Boleto",
        "Cobrança Registrada", "Tipo Cobrança", "CIP", "Responsabilidade Boleto", "Dias Protesto",
        "Convênio Pagamento", "Imprime Linha Digitável no Recibo do Pagador", "Operação DAYCOVAL",
        "Código Cedente DAYCOVAL", "Dígito Cedente DAYCOVAL", "Nome Beneficiário", "Imprime Comprovante Entrega",
        "Observação", "Posto Agência", "Conta Correspondente", "Banco Correspondente", "Agencia Default",
        "Dígito Agência Default", "Agência Correspondente", "Dígito Agência Correspondente", "Conta Correspondente",
        "Dígito Conta Correspondente", "Desconto Abatimento Boleto", "Início Faixa", "Fim Faixa",
        "Prefixo/Código Convenio", "Quantidade para Aviso", "Exibir Aviso de Término da Faixa"};
    return rotulos;
}

// Joins the current values with "|" in the order of kFontes. V_DadosAgenciaBoleto has to bring
// five separators of its own for the labels to line up. Adding a source means adding its label and
// raising kValores, and it makes keys stored earlier differ in count from new ones.
QString TF_eDocImpressaoBoleto::ChaveHomologacao() {
    QStringList valores;
    for (const char* f : kFontes) {
        const QString fonte = QString::fromLatin1(f);
        if (fonte == QLatin1String("#V_ObservacaoBoleto")) valores << V_ObservacaoBoleto;
        else if (fonte == QLatin1String("#V_PostoAgencia")) valores << V_PostoAgencia;
        else if (fonte == QLatin1String("#V_DadosAgenciaBoleto")) valores << V_DadosAgenciaBoleto;
        else if (fonte.startsWith(QLatin1String("F:"))) valores << Linha(Q_ParametrosFinanceiro, f + 2);
        else if (fonte.startsWith(QLatin1String("V:"))) valores << Linha(Q_Parametros, f + 2);
        else valores << Linha(Q_Impressao_Boleto_Laser, f);
    }
    return valores.join(u'|');
}

// Asks whether the table holds any row at all, without regard to title or account.
// ValidaHomologacaoBoleto empties the table before it checks a boleto, so the question belongs
// right after that call.
bool TF_eDocImpressaoBoleto::ExisteDivergenciaHomologacao() {
    TQuery q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QStringLiteral("SELECT /*PRG# 9070*/ 1 FROM KALDO_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO LIMIT 1"));
    q.Open();
    return !q.IsEmpty();
}

// Works on the current row of Q_Impressao_Boleto_Laser; the argument is not used. The pair's
// HOMOLOGADO then decides between two paths: store the present configuration as the key, or
// compare it with the stored one.
void TF_eDocImpressaoBoleto::ValidaHomologacaoBoleto(double) {
    TQuery* t = Q_Impressao_Boleto_Laser;
    // Leaves before the DELETE, so divergences of an earlier boleto stay in the table when there
    // is no row to check.
    if (!t->Active() || t->IsEmpty()) return;
    TDatabase* banco = DatabaseByName(QStringLiteral("Data_Base"));
    // Cleared before the pair is looked up, so that a pair without a homologation row ends with no
    // divergences instead of those of the boleto before.
    banco->Execute(QStringLiteral("DELETE /*PRG# 9070*/ FROM KALDO_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO"));
    THomologacaoBoleto h;
    const TField* correspondente = t->FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"));
    // A correspondent account takes precedence over the default one. With default 10 and
    // correspondent 25 the pair is looked up under 25; with a null correspondent, under 10.
    const double conta = correspondente->IsNull() ? t->FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT"))->AsFloat()
                                                  : correspondente->AsFloat();
    const double especie = t->FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->AsFloat();
    {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SQL().SetText(QStringLiteral(R"(SELECT /*PRG# 9070*/ ID_HOMOLOGACAO_BOLETO, HOMOLOGADO, CHAVE_BOLETO,
       DATA_CHAVE_BOLETO, USUARIO_CHAVE_BOLETO, VERSAO_CHAVE_BOLETO
  FROM KALDO_FIN.HOMOLOGACAO_BOLETO
 WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
   AND SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE
 ORDER BY ID_HOMOLOGACAO_BOLETO
 LIMIT 1)"));
        q.ParamByName(QStringLiteral("ID_ESPECIE_COBRANCA")).SetAsFloat(especie);
        q.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetAsFloat(conta);
        q.Open();
        // A pair that was not registered for homologation is neither recorded nor compared.
        if (q.IsEmpty()) return;
        h.Id_homologacao_boleto = q.FieldByName(QStringLiteral("ID_HOMOLOGACAO_BOLETO"))->AsFloat();
        h.Homologado = q.FieldByName(QStringLiteral("HOMOLOGADO"))->Value();
        h.Chave_boleto = q.FieldByName(QStringLiteral("CHAVE_BOLETO"))->AsString();
        h.Data_chave_boleto = q.FieldByName(QStringLiteral("DATA_CHAVE_BOLETO"))->AsString();
        h.Usuario_chave_boleto = q.FieldByName(QStringLiteral("USUARIO_CHAVE_BOLETO"))->AsString();
        h.Versao_chave_boleto = q.FieldByName(QStringLiteral("VERSAO_CHAVE_BOLETO"))->AsString();
    }
    h.Sequencial_titulo_receber = t->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsFloat();
    h.Id_especie_cobranca = especie;
    h.sequencial_conta_corrente = conta;
    // A row without a version, or with 0, is taken as layout 1, so a pair that has not yet had a
    // key starts with that layout.
    if (h.Versao_chave_boleto.isEmpty() || h.Versao_chave_boleto == QLatin1String("0"))
        h.Versao_chave_boleto = QStringLiteral("1");
    const bool layout1 = h.Versao_chave_boleto == QLatin1String("1");
    // The key text is built for layout 1 alone. For another version it stays empty, which skips
    // the cipher here and the comparison further down.
    const QString texto = layout1 ? ChaveHomologacao() : QString();
    const QString cifrada = texto.isEmpty() ? QString() : CifraTexto(QStringLiteral("E"), texto, QString());

    const QString homologado = VarToStr(h.Homologado);
    // A null flag reads as empty text and counts as 0: still in homologation. Each boleto printed
    // in this state replaces the key, so the configuration of the last one is what later boletos
    // are compared with.
    if (homologado.isEmpty() || homologado == QLatin1String("0")) {
        // Read once, so the key's date and the history entry carry the same server time.
        const TDateTime agora = DataHoraServidor();
        double versao = 1;
        // A version that is not a number is saved as 1.
        if (!TryStrToFloat(h.Versao_chave_boleto, versao)) versao = 1;
        TParams p;
        p.CreateParam(ftUnknown, QStringLiteral("CHAVE_BOLETO"), ptInput).SetAsString(cifrada);
        p.CreateParam(ftUnknown, QStringLiteral("DATA"), ptInput).SetAsDateTime(agora);
        p.CreateParam(ftUnknown, QStringLiteral("VERSAO"), ptInput).SetAsFloat(versao);
        p.CreateParam(ftUnknown, QStringLiteral("ID"), ptInput).SetAsFloat(h.Id_homologacao_boleto);
        // COALESCE turns a null flag into 0 and leaves a value already set as it is, so storing a
        // key does not change the pair's state.
        banco->Execute(QStringLiteral(R"(UPDATE /*PRG# 9070*/ KALDO_FIN.HOMOLOGACAO_BOLETO
   SET CHAVE_BOLETO = :CHAVE_BOLETO, HOMOLOGADO = COALESCE(HOMOLOGADO, 0), DATA_CHAVE_BOLETO = :DATA,
       USUARIO_CHAVE_BOLETO = upper(session_user), VERSAO_CHAVE_BOLETO = :VERSAO
 WHERE ID_HOMOLOGACAO_BOLETO = :ID)"),
                       &p);
        TParams hp;
        hp.CreateParam(ftUnknown, QStringLiteral("CONTA"), ptInput).SetAsFloat(conta);
        hp.CreateParam(ftUnknown, QStringLiteral("ESPECIE"), ptInput).SetAsFloat(especie);
        hp.CreateParam(ftUnknown, QStringLiteral("TITULO"), ptInput).SetAsFloat(h.Sequencial_titulo_receber);
        hp.CreateParam(ftUnknown, QStringLiteral("DATA"), ptInput).SetAsDateTime(agora);
        // The key is overwritten each time, while the history gains a row per boleto with its
        // title, user and time.
        banco->Execute(QStringLiteral(R"(INSERT /*PRG# 9070*/ INTO KALDO_FIN.HISTORICO_HOMOLOGACAO
       (ID_HISTORICO_HOMOLOGACAO, SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, TIPO, SEQUENCIAL_TITULO_RECEBER,
        USUARIO, DATA)
VALUES (nextval('KALDO_FIN.SQ_HISTORICO_HOMOLOGACAO'), :CONTA, :ESPECIE, 'B', :TITULO, upper(session_user), :DATA))"),
                       &hp);
        MessageBox(QStringLiteral("ATENÇÃO! Conta Corrente em Homologação!"), QStringLiteral(".:: Advertência ::."),
                   MB_OK | MB_ICONWARNING);
        // No comparison in this state, since the key has just been made from the same values.
        return;
    }

    // The stored key is turned back into plain text, since the divergences have to show the old
    // value of each field and not merely that something changed.
    const QString guardada = h.Chave_boleto.isEmpty() ? QString() : CifraTexto(QStringLiteral("D"), h.Chave_boleto, QString());
    const QStringList antigos = Partes(guardada);
    const QStringList novos = Partes(texto);
    // Adds one row per call, with the old and new value as text. Both the changed count and the
    // changed values are recorded through it.
    auto divergencia = [&](const QString& campo, const QString& antigo, const QString& novo) {
        TParams p;
        p.CreateParam(ftUnknown, QStringLiteral("CONTA"), ptInput).SetAsFloat(conta);
        p.CreateParam(ftUnknown, QStringLiteral("ESPECIE"), ptInput).SetAsFloat(especie);
        p.CreateParam(ftUnknown, QStringLiteral("TITULO"), ptInput).SetAsFloat(h.Sequencial_titulo_receber);
        p.CreateParam(ftUnknown, QStringLiteral("CAMPO"), ptInput).SetAsString(campo);
        p.CreateParam(ftUnknown, QStringLiteral("ANTIGO"), ptInput).SetAsString(antigo);
        p.CreateParam(ftUnknown, QStringLiteral("NOVO"), ptInput).SetAsString(novo);
        banco->Execute(QStringLiteral(R"(INSERT /*PRG# 9070*/ INTO KALDO_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO
       (SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, SEQUENCIAL_TITULO_RECEBER, CAMPO_ALTERADO, VALOR_ANTIGO,
        VALOR_NOVO)
VALUES (:CONTA, :ESPECIE, :TITULO, :CAMPO, :ANTIGO, :NOVO))"),
                       &p);
    };
    if (!layout1) return;
    // Parts are compared by position, which means nothing once the counts differ, so one row about
    // the count replaces the single values. It shows the number of separators: a homologated pair
    // with an empty key has one part against 58 and is recorded as "0" and "57". A "|" typed
    // inside a value also changes the count.
    if (antigos.size() != novos.size()) {
        divergencia(QStringLiteral("ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE"),
                    QString::number(antigos.size() - 1), QString::number(novos.size() - 1));
        MessageBox(QStringLiteral("Houve Alteração na quantidade de registro que compõem a chave de homologação!"),
                   QStringLiteral(".:: Erro ::."), MB_OK | MB_ICONWARNING);
        return;
    }
    const QStringList& rotulos = RotulosHomologacao();
    // Equal counts were checked above, so an index valid for one list is valid for the other;
    // kValores keeps it within the labels. If part 5 goes from "2,50" to "3,00", the row reads
    // "Taxa Adicional", "2,50", "3,00". The comparison is of text, so "2,5" and "2,50" count as a
    // change.
    for (qsizetype i = 0; i < antigos.size() && i < kValores; ++i)
        if (antigos.at(i) != novos.at(i)) divergencia(rotulos.at(i), antigos.at(i), novos.at(i));
}

} // namespace kaldo
