/*
 * Numbers and prints the selected returns in one print job. For each header row,
 * ImprimeDevolucaoVordaline settles the number through NumeroDaDevolucao, reads the items into
 * memory with Linhas, and has Compoe spread them over forms. Compoe prints a header on each form,
 * asterisks at the foot of those that continue, and the real totals on the last. The print job's
 * mark is set before each return, so an error drops the pages of the current return and leaves the
 * earlier ones to be sent. The number must be settled before any page is composed, because header
 * and foot both print it.
 */
#include "layouts/returns/U_Forma_Vordaline_Devolucao.h"

#include "core/ReservaNumeroNota.h"
#include "core/Rotinas.h"
#include "core/U_KALDO_SQL.h"
#include "layouts/outgoing/U_Leiaute_Nota_Saida.h"
#include "layouts/outgoing/U_Vordaline.h"
#include "platform/db/db.h"
#include "platform/print/RDprint.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Dialogs.h"

namespace kaldo::devolucao {

using namespace vcl;
using leiaute::Consulta;
using leiaute::Direita;
using leiaute::Num;
using leiaute::TFolhaVordaline;
using leiaute::TLinhaVordaline;
using leiaute::Txt;

namespace {

constexpr int kLinhasUmaFolha = 20;      // a return of up to 20 lines never breaks
constexpr int kLinhasFolha = 19;         // counted lines of a form that continues

// An unprinted return takes the next number and is marked in one
// transaction, before its pages are laid out; the others keep their number.
double NumeroDaDevolucao(TDatabase& db, TDataSet* c, TRDprint& rd) {
    // SITUACAO is the state of the incoming invoice and SITUACAO_DEVOLUCAO that of the return
    // itself. Either one at 'I', or the invoice at 'C', rules out a new number.
    const QString situacao = Txt(c, "SITUACAO");
    const bool reimpressa = Txt(c, "SITUACAO_DEVOLUCAO") == QLatin1String("I");
    if (!reimpressa && situacao != QLatin1String("I") && situacao != QLatin1String("C")) {
        // The order matters: the number is reserved, the return is marked with it, and only then
        // is the reservation confirmed. If marking throws, Confirma is not reached.
        TReservaNumeroNota reserva(db, static_cast<long long>(Num(c, "CODIGO_EMPRESA")));
        const double numero = static_cast<double>(reserva.Reserva(true));
        MarcaImpressa(c, TOpcoesConsultas{}, numero);
        reserva.Confirma();
        return numero;
    }
    // The invoice's number comes first and the one kept on the return is the fallback; 0 counts as
    // no number in both.
    double numero = Num(c, "NOTA_ENTRADA");
    if (numero == 0) numero = Num(c, "NUMERO_NOTA_ENTRADA");
    if (numero != 0) return numero;
    // A new number here would print a fiscal number no note keeps.
    const QString id = Txt(c, "ID_DEVOLUCAO_CLIENTE");
    const QString mensagem =
        reimpressa ? QStringLiteral("A devolução %1 já foi impressa e não possui número.").arg(id)
        : situacao == QLatin1String("C")
            ? QStringLiteral("A devolução %1 tem a nota de entrada cancelada e não possui número.").arg(id)
            : QStringLiteral("A devolução %1 tem a nota de entrada impressa e não possui número.").arg(id);
    // The current return's pages are dropped and the job is closed before the dialog opens, so the
    // earlier returns do not wait for the user's answer. The caller's handler then finds the
    // printer closed and does not discard a second time.
    rd.DescartaDesdeMarca();
    rd.Fechar();
    MessageDlg(mensagem, mtError, mbOKOnly);
    // Abort raises the VCL's silent exception, so this path needs no return value and the message
    // above is the only one the user gets from here.
    Abort();
}

// Printed again on every form of the return, with the same data; seguinte is true from the second
// form on and affects only the CEP.
void Cabecalho(TDataSet* c, TRDprint& rd, const QString& numero, bool seguinte) {
    rd.Imp(3, 130, numero);
    rd.Imp(3, 112, QStringLiteral("X"));
    rd.Imp(8, 24, Txt(c, "DESCRICAO_NATUREZA_OPERACAO").left(25));
    rd.Imp(8, 50, Txt(c, "CODIGO_NATUREZA_OPERACAO"));
    rd.Imp(11, 24, Txt(c, "CODIGO_CLIENTE") + QStringLiteral("- ") + Txt(c, "RAZAO_SOCIAL_CLIENTE"));
    rd.Imp(11, 101, Txt(c, "CGC_CLIENTE"));
    rd.Imp(11, 126, Txt(c, "DATA_EMISSAO"));
    rd.Imp(13, 24, Txt(c, "ENDERECO_CLIENTE"));
    rd.Imp(13, 81, Txt(c, "BAIRRO_CLIENTE"));
    QString cep = Txt(c, "CEP_CLIENTE");
    // A CEP stored with its hyphen keeps it; none is added to a short one.
    if (seguinte && cep.size() > 5 && !cep.contains(u'-')) cep = cep.left(5) + u'-' + cep.mid(5, 3);
    rd.Imp(13, 109, cep);
    const QString entrada = Txt(c, "DATA_ENTRADA");
    rd.Imp(13, 126, entrada.left(10));
    rd.Imp(15, 24, Txt(c, "CIDADE_CLIENTE"));
    rd.Imp(15, 75, Txt(c, "FONE_CLIENTE"));
    rd.Imp(15, 92, Txt(c, "UF_CLIENTE"));
    rd.Imp(15, 102, Txt(c, "INSCRICAO_ESTADUAL_CLIENTE"));
    rd.Imp(15, 126, entrada.mid(10, 20));
}

void PeContinuado(TRDprint& rd, const QString& numero) {
    struct A {
        int linha, coluna;
        const char* texto;
    };
    static const A campos[] = {
        {41, 24, "******"}, {41, 52, "******"}, {41, 72, "******"}, {41, 94, "******"}, {41, 114, "******"},
        {43, 24, "******"}, {43, 52, "******"}, {43, 94, "******"}, {43, 114, "******"},
        {46, 24, "****************"}, {46, 109, "***"}, {46, 114, "********"},
        {48, 24, "****************"}, {48, 81, "*******"}, {48, 114, "*********"},
        {50, 30, "***"}, {50, 46, "*****"}, {50, 64, "DIVERSAS"}, {50, 102, "*******"}, {50, 119, "*******"},
    };
    for (const A& a : campos) rd.Imp(a.linha, a.coluna, QString::fromLatin1(a.texto));
    rd.Imp(53, 78, leiaute::CodigoPostoFiscalVordaline());
    rd.Imp(64, 124, numero);
}

// Called once per return, after its last row, since the totals belong to the last form only.
void UltimoPe(TDataSet* c, TRDprint& rd, const QString& numero) {
    const QString observacao = JuntaLinhas(Txt(c, "OBSERVACAO"));
    for (int k = 0; k < 3; ++k) {
        const QString parte = observacao.mid(80 * k, 80);
        if (!parte.isEmpty()) rd.Imp(36 + k, 33, parte);
    }
    // The mask is up to 14 characters wide and the fields 15 or 21, so amounts up to
    // 999,999,999.99 fit. A field of 21 from column 105 ends at column 125.
    const char* m = "###,###,##0.00";
    rd.Imp(41, 24, Direita(Num(c, "BASE_ICMS"), m, 15));
    rd.Imp(41, 41, Direita(Num(c, "IMPOSTO_ICMS"), m, 15));
    rd.Imp(41, 72, QStringLiteral("0,00"));
    rd.Imp(41, 94, QStringLiteral("0,00"));
    rd.Imp(41, 105, Direita(Num(c, "TOTAL_PRODUTOS"), m, 21));
    rd.Imp(43, 24, Direita(Num(c, "FRETE"), m, 15));
    rd.Imp(43, 52, QStringLiteral("0,00"));
    rd.Imp(43, 94, QStringLiteral("0,00"));
    rd.Imp(43, 105, Direita(Num(c, "VALOR_TOTAL"), m, 21));
    rd.Imp(46, 24, Txt(c, "RAZAO_SOCIAL_TRANSPORTADORA"));
    rd.Imp(46, 91, Txt(c, "TIPO_FRETE"));
    rd.Imp(46, 109, Txt(c, "UF_TRANSPORTADORA"));
    rd.Imp(46, 114, Txt(c, "CGC_TRANSPORTADORA"));
    rd.Imp(48, 24, Txt(c, "ENDERECO_TRANSPORTADORA"));
    rd.Imp(48, 81, Txt(c, "CIDADE_TRANSPORTADORA"));
    rd.Imp(50, 30, Txt(c, "QUANTIDADE_VOLUMES"));
    rd.Imp(50, 46, Txt(c, "ESPECIE_VOLUMES"));
    rd.Imp(50, 102, Direita(Num(c, "PESO_BRUTO"), "#,##0.000", 9));
    rd.Imp(50, 119, Direita(Num(c, "PESO_LIQUIDO"), "#,##0.000", 9));
    rd.Imp(53, 78, leiaute::CodigoPostoFiscalVordaline());
    rd.Imp(64, 124, numero);
}

// The first pass: every row with its remark line, and the running total.
std::vector<TLinhaVordaline> Linhas(TQuery* it, const TFormaVordalineDevolucao& f) {
    std::vector<TLinhaVordaline> linhas;
    // The sum is kept as Currency rather than double, so adding many rows does not build up binary
    // rounding errors in the carried total.
    Currency total;
    for (it->First(); !it->Eof(); it->Next()) {
        TLinhaVordaline l;
        // The product texts are taken while the query stands on this row; by the time they are
        // printed the cursor has moved to the end.
        const std::vector<std::pair<int, QString>> campos = f.produto(it);
        QString observacao;
        if (!it->FieldByName(QStringLiteral("OBSERVACAO"))->IsNull()) {
            observacao = JuntaLinhas(Txt(it, "OBSERVACAO")).left(80);
            // A remark that is not null takes a second line in the count and on the paper. An
            // empty one still takes that line, which then stays blank. The cut at 80 characters
            // keeps the remark to that single line.
            l.unidades = l.linhas = 2;
        }
        const bool comObservacao = l.linhas == 2;
        // The closure holds copies, not references, because campos and observacao end with this
        // pass of the loop while Compoe calls it later.
        l.imprime = [campos, observacao, comObservacao](TRDprint& rd, int linha) {
            for (const auto& [coluna, texto] : campos) rd.Imp(linha, coluna, texto);
            if (comObservacao && !observacao.isEmpty()) rd.Imp(linha + 1, 33, observacao);
        };
        total += Currency(Num(it, "VALOR_TOTAL_PRODUTO"));
        // The total includes this row, so the last row of a form gives directly the amount to
        // carry forward.
        l.totalDepois = total;
        linhas.push_back(std::move(l));
    }
    return linhas;
}

// Places the collected rows on forms. The form count rounds up over counted lines, not rows: 20
// units give 1 form, 21 give 2, and ten rows that each have a remark already make 20.
void Compoe(TDataSet* c, TRDprint& rd, const QString& numero, const std::vector<TLinhaVordaline>& linhas) {
    int unidades = 0;
    for (const TLinhaVordaline& l : linhas) unidades += l.unidades;
    // Up to 20 lines on one form; past that forms of 19 lines, 18 once the
    // brought-forward line has been printed. A full last form breaks while
    // the form count allows; past it a form breaks only when rows follow.
    const int contaFolhas = (unidades + kLinhasUmaFolha - 1) / kLinhasUmaFolha;
    std::vector<TFolhaVordaline> folhas(1);
    // A return without items also comes here: the count is 0, and its one form gets a header and
    // the closing fields.
    if (contaFolhas <= 1) folhas[0].quantas = linhas.size();
    else folhas = leiaute::FolhasVordaline(linhas, kLinhasFolha, contaFolhas);
    for (size_t k = 0; k < folhas.size(); ++k) {
        const TFolhaVordaline& p = folhas[k];
        Cabecalho(c, rd, numero, k > 0);
        int linha = 18;
        for (size_t i = 0; i < p.quantas; ++i) {
            ++linha;
            if (i == p.transporte) {
                rd.Imp(linha, 32, QStringLiteral("DE TRANSPORTE .....  ") +
                                      FormatFloat(QStringLiteral("###,###,##0.00"), p.trazido.ToDouble()));
                ++linha;
            }
            const TLinhaVordaline& l = linhas[p.primeira + i];
            l.imprime(rd, linha);
            linha += l.linhas - 1;
        }
        if (k + 1 < folhas.size()) {
            // A form that another one follows must hold at least one row, since the carried amount
            // is read from its last row.
            const Currency levado = linhas[p.primeira + p.quantas - 1].totalDepois;
            rd.Imp(linha + 1, 32, QStringLiteral("A TRANSPORTAR....    ") +
                                      FormatFloat(QStringLiteral("##,###,##0.00"), levado.ToDouble()));
            PeContinuado(rd, numero);
            rd.Novapagina();
        }
    }
    UltimoPe(c, rd, numero);
}

} // namespace

// Selects one row per return, under the column names the header, the foot and NumeroDaDevolucao
// read; renaming an alias here means changing those readers too.
QString SqlCabecalhoVordaline() {
    // The ids to print must be in KALDO.CLAUSULA_IN under CHAVE 0 before the query opens; with
    // none there, no page is composed. The inner joins leave out a return without its invoice or
    // customer, while a missing carrier, property or operation keeps the row. Without a carrier
    // the name reads 'O PROPRIO' and the carrier's address is null. Customers in UF 'EX' get no
    // state registration, CEP or UF. The ORDER BY also sets the order in which new numbers are
    // given out.
    return QStringLiteral(
        "SELECT DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE, DEVOLUCAO_CLIENTE.SITUACAO SITUACAO_DEVOLUCAO,\n"
        "       DEVOLUCAO_CLIENTE.OBSERVACAO, DEVOLUCAO_CLIENTE.NUMERO_NOTA_ENTRADA,\n"
        "       NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA.USO_INTERNO, NOTA_ENTRADA.NOTA_ENTRADA,\n"
        "       NOTA_ENTRADA.CODIGO_EMPRESA, NOTA_ENTRADA.CODIGO_FORNECEDOR, NOTA_ENTRADA.ESPECIE, NOTA_ENTRADA.SERIE,\n"
        "       NOTA_ENTRADA.DATA_ENTRADA, NOTA_ENTRADA.DATA_EMISSAO, NOTA_ENTRADA.TOTAL_PRODUTOS,\n"
        "       NOTA_ENTRADA.VALOR_TOTAL, NOTA_ENTRADA.DESCONTOS DESCONTO, NOTA_ENTRADA.FRETE,\n"
        "       NOTA_ENTRADA.DESPESAS_ACESSORIAS, NOTA_ENTRADA.ESPECIE_VOLUMES, NOTA_ENTRADA.SITUACAO,\n"
        "       CASE NOTA_ENTRADA.TIPO_FRETE WHEN 'C' THEN '1' ELSE '2' END TIPO_FRETE,\n"
        "       NOTA_ENTRADA.SEQUENCIAL_LANCAMENTO, NOTA_ENTRADA.PESO_BRUTO, NOTA_ENTRADA.PESO_LIQUIDO,\n"
        "       0 QUANTIDADE_VOLUMES,\n"
        "       CLIENTE.CODIGO_CLIENTE, CLIENTE.SEQUENCIAL_MODELO_ROTULO, CLIENTE.SEQUENCIAL_REGIAO_VENDA,\n"
        "       CLIENTE.RAZAO_SOCIAL  RAZAO_SOCIAL_CLIENTE, CLIENTE.NOME_FANTAZIA, CLIENTE.E_MAIL,\n"
        "       CLIENTE.FAX FAX_CLIENTE, CLIENTE.CEP_COBRANCA, CLIENTE.CIDADE_COBRANCA, CLIENTE.CAIXA_POSTAL,\n"
        "       CONCAT(CLIENTE.ENDERECO_COBRANCA, ' ', CLIENTE.NUMERO_COBRANCA) ENDERECO_COBRANCA,\n"
        "       CLIENTE.BAIRRO_COBRANCA, CLIENTE.UF_COBRANCA, CLIENTE.E_MAIL_COBRANCA, CLIENTE.FONE_COBRANCA,\n"
        "       CLIENTE.FAX_COBRANCA, CLIENTE.CAIXA_POSTAL_COBRANCA, CLIENTE.TIPO_PESSOA, CLIENTE.CGC_MATRIZ,\n"
        "       CLIENTE.CODIGO_CONTA_CONTABIL, CLIENTE.SUFRAMA, CLIENTE.LIMITE_CREDITO, CLIENTE.ID_ENTIDADE,\n"
        "       CLIENTE.PONTO_REFERENCIA, TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE,\n"
        // The property's value first (an empty one counts as none), the customer's otherwise.
        "       COALESCE(NULLIF(PROPRIEDADE_RURAL.ENDERECO, ''), CONCAT(CLIENTE.ENDERECO, ' ', CLIENTE.NUMERO)) ENDERECO_CLIENTE,\n"
        "       COALESCE(NULLIF(PROPRIEDADE_RURAL.BAIRRO, ''), CLIENTE.BAIRRO) BAIRRO_CLIENTE,\n"
        "       CASE WHEN CLIENTE.UF = 'EX' THEN NULL\n"
        "            ELSE COALESCE(NULLIF(PROPRIEDADE_RURAL.INSCRICAO_ESTADUAL, ''), CLIENTE.INSCRICAO_ESTADUAL) END INSCRICAO_ESTADUAL_CLIENTE,\n"
        "       COALESCE(NULLIF(PROPRIEDADE_RURAL.CIDADE, ''), CLIENTE.CIDADE) CIDADE_CLIENTE,\n"
        "       CASE WHEN CLIENTE.UF = 'EX' THEN NULL ELSE COALESCE(NULLIF(PROPRIEDADE_RURAL.CEP, ''), CLIENTE.CEP) END CEP_CLIENTE,\n"
        "       CASE WHEN CLIENTE.UF = 'EX' THEN NULL ELSE COALESCE(NULLIF(PROPRIEDADE_RURAL.UF, ''), CLIENTE.UF) END UF_CLIENTE,\n"
        "       COALESCE(NULLIF(PROPRIEDADE_RURAL.CNPJ, ''), CLIENTE.CGC)   CGC_CLIENTE,\n"
        "       COALESCE(NULLIF(PROPRIEDADE_RURAL.TELEFONE, ''), CLIENTE.FONE) FONE_CLIENTE,\n"
        "       TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA,\n"
        "       CASE WHEN NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA IS NULL THEN 'O PROPRIO'\n"
        "            ELSE TRANSPORTADORA.RAZAO_SOCIAL END RAZAO_SOCIAL_TRANSPORTADORA,\n"
        "       CASE WHEN TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA IS NOT NULL\n"
        "            THEN CONCAT(TRANSPORTADORA.ENDERECO, ' ', TRANSPORTADORA.NUMERO) END ENDERECO_TRANSPORTADORA,\n"
        "       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,\n"
        "       TRANSPORTADORA.CEP CEP_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,\n"
        "       TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,\n"
        "       TRANSPORTADORA.FONE FONE_TRANSPORTADORA, TRANSPORTADORA.FAX FAX_TRANSPORTADORA,\n"
        "       TRANSPORTADORA.PLACA_VEICULO,\n"
        "       KALDO_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,\n"
        "       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,\n"
        "       KALDO_MAT.F_ALIQUOTA_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) ALIQUOTA_ICMS,\n"
        "       KALDO_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS,\n"
        "       KALDO_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS,\n"
        "       KALDO_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_TOTAL_IPI\n"
        "  FROM KALDO_VEN.DEVOLUCAO_CLIENTE\n"
        "  JOIN KALDO_MAT.NOTA_ENTRADA ON NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = DEVOLUCAO_CLIENTE.SEQUENCIAL_NOTA_ENTRADA\n"
        "  JOIN KALDO_FIN.CLIENTE ON CLIENTE.CODIGO_CLIENTE =  NOTA_ENTRADA.CODIGO_CLIENTE\n"
        "  LEFT JOIN KALDO_VEN.TRANSPORTADORA\n"
        "    ON TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA = NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA\n"
        "  LEFT JOIN KALDO_FIN.TIPO_CLIENTE ON TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE = CLIENTE.SEQUENCIAL_TIPO_CLIENTE\n"
        "  LEFT JOIN KALDO_MAT.NATUREZA_OPERACAO\n"
        "    ON NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO = KALDO_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)\n"
        "  LEFT JOIN KALDO_COOP.PROPRIEDADE_RURAL\n"
        "    ON PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL = NOTA_ENTRADA.ID_PROPRIEDADE_RURAL\n"
        " WHERE DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE IN (SELECT NUMERO FROM KALDO.CLAUSULA_IN WHERE CHAVE = 0)\n"
        " ORDER BY NOTA_ENTRADA.NOTA_ENTRADA, DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE");
}

// The first parameter is unnamed because the run does not use the owner. Page size and font are
// set before Abrir, which stays outside the try: if opening fails, there are no pages to discard.
void ImprimeDevolucaoVordaline(TComponent*, TRDprint* RD, const TFormaVordalineDevolucao& f) {
    if (!RD) throw Exception(QStringLiteral("Impressora não informada"));
    TRDprint& rd = *RD;
    auto cabecalho = Consulta(SqlCabecalhoVordaline());
    cabecalho->Open();
    TQuery* c = cabecalho.get();
    rd.SetFonteTamanhoPadrao(S17cpp);
    rd.SetTamanhoQteLPP(Oito);
    rd.SetTamanhoQteLinhas(68);
    rd.SetTamanhoQteColunas(80);   // texts stand up to column 133 all the same
    rd.Abrir();
    try {
        TDatabase& db = *c->Database();
        bool primeira = true;
        for (c->First(); !c->Eof(); c->Next()) {
            // The mark is set before the page break, so that discarding a return also removes the
            // page opened for it.
            rd.MarcaTrabalho();
            if (!primeira) rd.Novapagina();
            primeira = false;
            // The number is confirmed before any page is composed, so a later failure drops the
            // pages but not the number.
            const QString numero = leiaute::NumeroVordaline(NumeroDaDevolucao(db, c, rd));
            auto itens = Consulta(SqlItensProdutos(f.sql));
            itens->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).SetAsFloat(Num(c, "ID_DEVOLUCAO_CLIENTE"));
            itens->Open();
            Compoe(c, rd, numero, Linhas(itens.get(), f));
        }
        c->Close();
    } catch (...) {
        // The document's pages go; the documents before it, numbered, are sent.
        if (rd.Aberto()) {
            rd.DescartaDesdeMarca();
            rd.Fechar();
        }
        // The same exception goes on to the caller, including the silent one raised when a return
        // has no number.
        throw;
    }
    rd.Fechar();
}

} // namespace kaldo::devolucao
