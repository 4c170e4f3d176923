/*
 * Applies business rules that read the database: whether a boleto may be printed, whether a
 * weighing may be used, how an incoming item's discount, expenses and tax are worked out, and
 * which ST/DIEF code applies. Boleto checks run from the note down: BoletosNotaLiberados picks
 * titles, BoletoLiberadoTitulo finds the account of a title and BoletoHomologado looks it up.
 * CalculaValoresItemEntrada calls AjustaRateioMaiorItem before it forms the tax base, because the
 * base uses the adjusted shares. Each statement runs on its own query from NovaConsulta, and none
 * changes data.
 */
#include "core/U_KALDO_Regras.h"

#include "core/Rotinas.h"
#include "core/U_KALDO_Consultas.h"
#include "platform/db/db.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Dialogs.h"

#include <QRegularExpression>
#include <cstdint>
#include <memory>
#include <vector>

namespace kaldo {

using vcl::TQuery;
using vcl::Variant;

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");

// The caller owns the query and it goes with the scope; several functions open a block so that one
// query is gone before the next starts.
std::unique_ptr<TQuery> NovaConsulta() {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    return q;
}

void Aviso(const QString& texto) { vcl::MessageBox(texto, kAdvertencia, vcl::MB_OK | vcl::MB_ICONWARNING); }

// A plain floating point division by zero would quietly give an infinity or NaN and carry it into
// the amounts; raising stops the calculation.
double Divide(double dividendo, double divisor) {
    if (divisor == 0) throw EZeroDivide(QStringLiteral("Floating point division by zero"));
    return dividendo / divisor;
}

} // namespace

// ------------------------------------------------------------ boleto release

bool BoletoHomologado(const QString& conta, bool mostraMensagem, double idEspecieCobranca,
                      double sequencialContaCorrente) {
    auto q = NovaConsulta();
    q->SQL().Add(QStringLiteral("select hb.versao_patch                                            "));
    q->SQL().Add(QStringLiteral(",  COALESCE(hb.homologado,0)homologado                              "));
    q->SQL().Add(QStringLiteral(",  hb.chave_boleto                                                  "));
    q->SQL().Add(QStringLiteral("from kaldo_fin.homologacao_boleto hb                                "));
    q->SQL().Add(QStringLiteral("where hb.id_especie_cobranca       = :id_especie_cobranca           "));
    q->SQL().Add(QStringLiteral("and hb.sequencial_conta_corrente = :sequencial_conta_corrente       "));
    q->ParamByName(QStringLiteral("id_especie_cobranca")).SetAsFloat(idEspecieCobranca);
    q->ParamByName(QStringLiteral("sequencial_conta_corrente")).SetAsFloat(sequencialContaCorrente);
    q->Open();
    if (!q->IsEmpty()) return true;
    // mostraMensagem decides about the box, not about the result. The charge kind is shown with at
    // least five digits: 12 appears as 00012.
    if (mostraMensagem)
        Aviso(QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta ") + conta +
              QStringLiteral(", espécie de cobrança ") + vcl::FormatFloat(QStringLiteral("00000"), idEspecieCobranca) +
              QStringLiteral("  ") +
              QStringLiteral("e não será possível a emissão do boleto, por favor, contacte o administrador do "
                             "sistema!"));
    return false;
}

bool BoletoLiberadoTitulo(double sequencialTituloReceber) {
    QString conta;
    double especie = 0, contaCorrente = 0;
    {
        auto q = NovaConsulta();
        // Oracle's || reads a null part as empty; COALESCE keeps that.
        q->SQL().Add(QStringLiteral("select tr.*, COALESCE(cc.numero_conta,'') || '-' || COALESCE(cc.digito,'') conta"));
        q->SQL().Add(QStringLiteral("from (select tr.id_especie_cobranca,"));
        // The corresponding account comes first, then the title's own, then the bank's. With no
        // corresponding account, 7 on the title and 3 on the bank, 7 is used.
        q->SQL().Add(QStringLiteral("COALESCE(tr.seq_conta_correspondente,"));
        q->SQL().Add(QStringLiteral("COALESCE(tr.sequencial_conta_corrente,"));
        q->SQL().Add(QStringLiteral("bc.sequencial_conta_corrente)) sequencial_conta_corrente"));
        q->SQL().Add(QStringLiteral("from kaldo_fin.titulo_receber tr, kaldo_fin.banco bc"));
        q->SQL().Add(QStringLiteral("where tr.codigo_banco = bc.codigo_banco"));
        q->SQL().Add(QStringLiteral("and tr.sequencial_titulo_receber = :sequencial_titulo_receber) tr,"));
        q->SQL().Add(QStringLiteral("kaldo_fin.conta_corrente cc"));
        q->SQL().Add(QStringLiteral("where cc.sequencial_conta_corrente = tr.sequencial_conta_corrente"));
        q->ParamByName(QStringLiteral("sequencial_titulo_receber")).SetAsFloat(sequencialTituloReceber);
        q->Open();
        // Both joins are inner: a title without a matching bank, or whose account is not in
        // conta_corrente, ends here with false and no message.
        if (q->IsEmpty()) return false;
        conta = q->FieldByName(QStringLiteral("conta"))->AsString();
        especie = q->FieldByName(QStringLiteral("id_especie_cobranca"))->AsFloat();
        contaCorrente = q->FieldByName(QStringLiteral("sequencial_conta_corrente"))->AsFloat();
    }
    if (!BoletoHomologado(conta, true, especie, contaCorrente)) return false;

    auto q = NovaConsulta();
    q->SQL().Add(QStringLiteral("SELECT nf.situacao,nf.forma_emissao"));
    q->SQL().Add(QStringLiteral("FROM kaldo_fin.titulo_receber tr,"));
    q->SQL().Add(QStringLiteral("kaldo_fin.relacionamento_titulo_receber rt,"));
    q->SQL().Add(QStringLiteral("kaldo_mat.nota_saida ns,"));
    q->SQL().Add(QStringLiteral("kaldo_nfe.nota_fiscal nf"));
    q->SQL().Add(QStringLiteral("WHERE tr.sequencial_titulo_receber = rt.sequencial_titulo_receber"));
    q->SQL().Add(QStringLiteral("AND tr.sequencial_nota_saida     = ns.sequencial_nota_saida"));
    q->SQL().Add(QStringLiteral("AND ns.id_nota_fiscal            = nf.id_nota_fiscal"));
    q->SQL().Add(QStringLiteral("AND tr.sequencial_titulo_receber = :sequencial_titulo_receber"));
    q->ParamByName(QStringLiteral("sequencial_titulo_receber")).SetAsFloat(sequencialTituloReceber);
    q->Open();
    // One of three is enough for the release: no electronic invoice tied to the title, situacao
    // "A", or a forma_emissao other than 1. IsEmpty must stay first, since the fields may be read
    // only when there is a row.
    if (q->IsEmpty() || q->FieldByName(QStringLiteral("situacao"))->AsString() == QLatin1String("A") ||
        q->FieldByName(QStringLiteral("forma_emissao"))->AsInteger() != 1)
        return true;
    Aviso(QStringLiteral("ATENÇÃO: o boleto só poderá ser impresso após a transmissão da nota !"));
    return false;
}

bool BoletosNotaLiberados(double sequencialNotaSaida) {
    std::vector<double> titulos;
    {
        auto q = NovaConsulta();
        q->SQL().Add(QStringLiteral(" select /*PRG# 4405*/"));
        // One title, the lowest key, stands for each pair of charge kind and account, since
        // BoletoHomologado looks up by that pair. Ten instalments on the same pair give one
        // warning instead of ten.
        q->SQL().Add(QStringLiteral("        min(tr.sequencial_titulo_receber) sequencial_titulo_receber,"));
        q->SQL().Add(QStringLiteral("        tr.id_especie_cobranca,"));
        q->SQL().Add(QStringLiteral("        COALESCE(tr.seq_conta_correspondente,COALESCE(tr.sequencial_conta_corrente,"
                                    "bc.sequencial_conta_corrente)) sequencial_conta_corrente"));
        q->SQL().Add(QStringLiteral("   from kaldo_fin.titulo_receber tr,"));
        q->SQL().Add(QStringLiteral("        kaldo_fin.relacionamento_titulo_receber rt,"));
        q->SQL().Add(QStringLiteral("        kaldo_fin.banco bc"));
        q->SQL().Add(QStringLiteral("  where tr.sequencial_titulo_receber = rt.sequencial_titulo_receber"));
        q->SQL().Add(QStringLiteral("    and tr.codigo_banco = bc.codigo_banco"));
        q->SQL().Add(QStringLiteral("    and rt.sequencial_nota_saida in (:sequencial_nota_saida)"));
        q->SQL().Add(QStringLiteral("  group by tr.id_especie_cobranca,"));
        // This expression must stay the same as in the select list, and in step with the one in
        // BoletoLiberadoTitulo, or the groups would not match the account checked later.
        q->SQL().Add(QStringLiteral("           COALESCE(tr.seq_conta_correspondente,COALESCE(tr.sequencial_conta_corrente,"
                                    "bc.sequencial_conta_corrente))"));
        // The groups are warned about in a fixed order.
        q->SQL().Add(QStringLiteral("  order by 2, 3"));
        q->ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(sequencialNotaSaida);
        q->Open();
        for (; !q->Eof(); q->Next())
            titulos.push_back(q->FieldByName(QStringLiteral("sequencial_titulo_receber"))->AsFloat());
    }
    // A refusal does not end the loop: the remaining groups are checked too, so that their
    // warnings are shown. A note without titles counts as released.
    bool liberados = true;
    for (double titulo : titulos)
        if (!BoletoLiberadoTitulo(titulo)) liberados = false;
    return liberados;
}

// ------------------------------------------------------------------ weighing

void ValidaPesagem(QString& mensagens, double sequencialRomaneio, double idPesagem) {
    mensagens.clear();
    {
        // Asked separately so that an unknown key gets its own message; the dated query below
        // would come back empty for it as well.
        auto q = NovaConsulta();
        q->SQL().Add(QStringLiteral(" SELECT P.ID_PESAGEM "));
        q->SQL().Add(QStringLiteral("   FROM KALDO_PEC.PESAGEM P "));
        q->SQL().Add(QStringLiteral("  WHERE P.ID_PESAGEM = :ID_PESAGEM"));
        q->ParamByName(QStringLiteral("ID_PESAGEM")).SetAsFloat(idPesagem);
        q->Open();
        if (q->IsEmpty()) {
            mensagens += QStringLiteral("A Pesagem informada não está cadastrada!") + kCrLf;
            return;
        }
    }

    auto q = NovaConsulta();
    q->SQL().Add(QStringLiteral(" SELECT COALESCE(P.TARA,0) TARA, COALESCE(P.CANCELADO,0) CANCELADO, C.CONFERE_FATURAMENTO, "
                                "P.PESO_BRUTO, PR.DESABILITAR_PESAGEM_BALANCAO, PR.PERMITE_PESAGEM_MULT_ROMANEIO "));
    q->SQL().Add(QStringLiteral("   FROM KALDO_PEC.PESAGEM P, KALDO_PEC.CATEGORIA_PESAGEM C, KALDO_VEN.PARAMETROS PR "));
    q->SQL().Add(QStringLiteral("  WHERE P.ID_CATEGORIA_PESAGEM = C.ID_CATEGORIA_PESAGEM "));
    q->SQL().Add(QStringLiteral("    AND P.CODIGO_EMPRESA = PR.CODIGO_EMPRESA "));
    // Whole days, today and the three before it: on the 10th, a weighing created from the 7th at
    // 00:00 until just before the 11th passes. The open upper limit takes in the times of day of
    // today, which a comparison with CURRENT_DATE itself would drop.
    q->SQL().Add(QStringLiteral("    AND P.DATA_CRIACAO >= CURRENT_DATE - 3 AND P.DATA_CRIACAO < CURRENT_DATE + 1 "));
    q->SQL().Add(QStringLiteral("    AND P.ID_PESAGEM = :ID_PESAGEM"));
    q->ParamByName(QStringLiteral("ID_PESAGEM")).SetAsFloat(idPesagem);
    q->Open();
    if (q->IsEmpty()) {
        mensagens += QStringLiteral("A Pesagem informada foi criada a mais de 3 dias e não pode ser utilizada! Efetue "
                                    "uma nova pesagem!") +
                     kCrLf;
        return;
    }

    // Does not return: a cancelled weighing still goes through the checks below, and their
    // messages are added to this one.
    if (q->FieldByName(QStringLiteral("CANCELADO"))->AsFloat() == 1)
        mensagens += QStringLiteral("Esta Pesagem está cancelada!") + kCrLf;

    if (q->FieldByName(QStringLiteral("PERMITE_PESAGEM_MULT_ROMANEIO"))->AsFloat() == 0) {
        auto r = NovaConsulta();
        r->SQL().Add(QStringLiteral(" SELECT R.SEQUENCIAL_ROMANEIO "));
        r->SQL().Add(QStringLiteral("   FROM KALDO_VEN.ROMANEIO R "));
        r->SQL().Add(QStringLiteral("  WHERE R.ID_PESAGEM = :ID_PESAGEM "));
        r->SQL().Add(QStringLiteral("    AND R.SEQUENCIAL_ROMANEIO <> :SEQUENCIAL_ROMANEIO "));
        // Sharing between a romaneio and its master is let through. The first half finds a
        // romaneio with this weighing whose master is the one being checked; the second finds the
        // checked one's own master holding the weighing. Example: weighing 50 is on romaneio 8,
        // whose master is 5; when 5 is checked, the first half finds 8 and no conflict is
        // reported.
        r->SQL().Add(QStringLiteral("    AND NOT EXISTS (SELECT RM.SEQUENCIAL_ROMANEIO "));
        r->SQL().Add(QStringLiteral("                      FROM KALDO_VEN.ROMANEIO RM "));
        r->SQL().Add(QStringLiteral("                     WHERE RM.ID_PESAGEM = :ID_PESAGEM "));
        r->SQL().Add(QStringLiteral("                       AND RM.SEQUENCIAL_ROMANEIO_MESTRE = :SEQUENCIAL_ROMANEIO "));
        r->SQL().Add(QStringLiteral("                     UNION ALL "));
        r->SQL().Add(QStringLiteral("                    SELECT RR.SEQUENCIAL_ROMANEIO "));
        r->SQL().Add(QStringLiteral("                      FROM KALDO_VEN.ROMANEIO RR "));
        r->SQL().Add(QStringLiteral("                     WHERE RR.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO "));
        r->SQL().Add(QStringLiteral("                       AND RR.SEQUENCIAL_ROMANEIO_MESTRE IN (SELECT RP.SEQUENCIAL_ROMANEIO "));
        r->SQL().Add(QStringLiteral("                                                               FROM KALDO_VEN.ROMANEIO RP "));
        r->SQL().Add(QStringLiteral("                                                              WHERE RP.ID_PESAGEM = :ID_PESAGEM)) "));
        r->SQL().Add(QStringLiteral("  ORDER BY R.SEQUENCIAL_ROMANEIO"));
        r->ParamByName(QStringLiteral("ID_PESAGEM")).SetAsFloat(idPesagem);
        r->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(sequencialRomaneio);
        r->Open();
        // The statement is ordered by key, so the message names the lowest romaneio found. The
        // return skips the tare and category checks.
        if (!r->IsEmpty()) {
            mensagens += QStringLiteral("A Pesagem informada já está relacionada ao Romaneio: ") +
                         r->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsString() +
                         QStringLiteral(". Verifique!") + kCrLf;
            return;
        }
    }

    if (q->FieldByName(QStringLiteral("TARA"))->AsFloat() == 0)
        mensagens += QStringLiteral("Esta Pesagem não possui a tara informada!") + kCrLf;

    // Either flag is enough to accept the category; the message needs both at 0.
    if (q->FieldByName(QStringLiteral("CONFERE_FATURAMENTO"))->AsFloat() == 0 &&
        q->FieldByName(QStringLiteral("DESABILITAR_PESAGEM_BALANCAO"))->AsFloat() == 0)
        mensagens += QStringLiteral("A categoria desta Pesagem não está configurada para estar disponível no "
                                    "Fechamento de Expedição! Verifique!");
}

// ------------------------------------------------------- incoming-item values

void AjustaRateioMaiorItem(double& rateioDesconto, double& rateioDespesas, double /*valorItem*/,
                           double descontosNota, double despesasNota, double sequencialItem, double sequencialNota) {
    // Shares rounded item by item can miss the note's total, and the difference goes to the
    // largest item. A note with neither discount nor expenses has nothing to share out.
    if (!(descontosNota > 0 || despesasNota > 0)) return;
    double diferencaDesconto = 0, diferencaDespesas = 0;
    {
        auto q = NovaConsulta();
        q->SQL().Add(QStringLiteral("select sum(ie.desconto_nota) desconto_nota,"));
        q->SQL().Add(QStringLiteral("       sum(ie.despesas_acessorias) despesas_acessorias"));
        q->SQL().Add(QStringLiteral("  from kaldo_mat.item_entrada ie,"));
        q->SQL().Add(QStringLiteral("       kaldo_mat.nota_entrada ne"));
        q->SQL().Add(QStringLiteral(" where ie.sequencial_nota_entrada = ne.sequencial_nota_entrada"));
        q->SQL().Add(QStringLiteral("   and ne.sequencial_nota_entrada = :sequencial_nota_entrada"));
        // The item being calculated is left out because its shares come in the parameters. The
        // others are read as stored, so they must be saved before the largest item is calculated,
        // or it takes their part as well.
        q->SQL().Add(QStringLiteral("   and ie.sequencial_item_entrada <> :sequencial_item_entrada"));
        q->ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(sequencialNota);
        q->ParamByName(QStringLiteral("sequencial_item_entrada")).SetAsFloat(sequencialItem);
        q->Open();
        if (q->IsEmpty()) return;
        // Amounts are cents: binary noise in the sums is no remainder.
        diferencaDesconto = Arredonda(
            2, descontosNota - (q->FieldByName(QStringLiteral("desconto_nota"))->AsFloat() + rateioDesconto));
        diferencaDespesas = Arredonda(
            2, despesasNota - (q->FieldByName(QStringLiteral("despesas_acessorias"))->AsFloat() + rateioDespesas));
    }
    // A discount of 10.00 over three equal items gives 3.33 each; 10.00 less 6.66 and 3.33 leaves
    // 0.01, and the largest item ends with 3.34. The difference may also be negative.
    if (diferencaDesconto == 0 && diferencaDespesas == 0) return;

    auto q = NovaConsulta();
    q->SQL().Add(QStringLiteral("select ie.sequencial_item_entrada"));
    q->SQL().Add(QStringLiteral("  from kaldo_mat.item_entrada ie"));
    q->SQL().Add(QStringLiteral(" where ie.sequencial_nota_entrada = :sequencial_nota_entrada"));
    // Equal values: the lowest key is the largest item, so one item alone takes the remainder.
    q->SQL().Add(QStringLiteral(" order by ie.valor_total desc, ie.sequencial_item_entrada"));
    q->SQL().Add(QStringLiteral(" limit 1"));
    q->ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(sequencialNota);
    q->Open();
    // An item that is not the largest keeps its shares untouched.
    if (q->IsEmpty() || q->FieldByName(QStringLiteral("sequencial_item_entrada"))->AsFloat() != sequencialItem) return;
    rateioDesconto = Arredonda(2, rateioDesconto + diferencaDesconto);
    rateioDespesas = Arredonda(2, rateioDespesas + diferencaDespesas);
}

namespace {

// The codigo_indice of the note equals the configured national currency.
bool NotaEmMoedaNacional(double sequencialNota) {
    const Variant moeda = BuscaConfiguracao(QStringLiteral("moeda_nacional"));
    auto q = NovaConsulta();
    q->SQL().Add(QStringLiteral("select codigo_indice from kaldo_mat.nota_entrada"));
    q->SQL().Add(QStringLiteral(" where sequencial_nota_entrada = :sequencial_nota_entrada"));
    q->ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(sequencialNota);
    q->Open();
    // An unknown note or an unset currency counts as foreign, so CalculaValoresItemEntrada then
    // rounds to two decimals.
    if (q->IsEmpty() || vcl::VarIsNull(moeda)) return false;
    vcl::TField* indice = q->FieldByName(QStringLiteral("codigo_indice"));
    return !indice->IsNull() && indice->AsFloat() == moeda.toDouble();
}

} // namespace

void CalculaValoresItemEntrada(double& aliquota, double& percentualReducao, Variant& baseCalculo,
                               ValoresItemEntrada valores) {
    // valores is a copy, but these three members point to the caller's variables and are written
    // through; none may be null.
    double& rateioDesconto = *valores.RateioDesconto;
    double& rateioDespesas = *valores.RateioDespesas;
    double& valorImposto = *valores.ValorImposto;
    rateioDesconto = 0;
    rateioDespesas = 0;

    // The item's own discount is added back, so that the note's discount and expenses are shared
    // out by the value before it.
    const double valor =
        valores.ValorItem + (vcl::VarIsNull(valores.DescontoItem) ? 0.0 : valores.DescontoItem.toDouble());
    // The item's percentage of the note, applied to the discount: an item of 200 in a note of 1000
    // with a discount of 50 has 20 percent and gets 10.00. A TotalNota of zero raises in Divide,
    // but only when there is a discount or an expense to share.
    if (valores.DescontosNota > 0)
        rateioDesconto = Arredonda(2, Divide(valor * 100, valores.TotalNota) * valores.DescontosNota / 100);
    if (valores.DespesasNota > 0)
        rateioDespesas = Arredonda(2, valores.DespesasNota * Divide(valor * 100, valores.TotalNota) / 100);
    // Has to run before baseBruta is called, which reads both shares by reference and so sees the
    // adjusted amounts.
    if (valores.AjustaRateio == 1)
        AjustaRateioMaiorItem(rateioDesconto, rateioDespesas, valor, valores.DescontosNota, valores.DespesasNota,
                              valores.SequencialItem, valores.SequencialNota);

    // A base that came in filled is kept unless AtualizaBase is 1. This is decided before
    // baseCalculo is written.
    const bool semBase = vcl::VarIsNull(baseCalculo) || baseCalculo.toDouble() == 0 || valores.AtualizaBase == 1;
    // Example: value 200, IPI 10, expenses 5, freight 5 and a discount share of 10 make 210; a
    // reduction of 10 percent takes 21.00 and leaves 189.00.
    auto baseBruta = [&] {
        double bruto = valor + valores.ValorIPIBase + rateioDespesas + valores.ValorFrete;
        if (valores.NaoConsideraDesconto != 1) bruto -= rateioDesconto;
        const double reducao = Arredonda(2, bruto * percentualReducao / 100);
        return Arredonda(2, bruto - reducao);
    };
    auto base = [&] { return vcl::VarIsNull(baseCalculo) ? 0.0 : baseCalculo.toDouble(); };

    // Three ways through. TipoTributacao 1, or a SituacaoDiferida other than 0 and 1, works out
    // base and tax; SituacaoDiferida 1 without TipoTributacao 1 works out the tax on the base as
    // received; with neither, the item is untaxed.
    if (valores.TipoTributacao == 1 || valores.SituacaoDiferida != 0) {
        if (valores.TipoTributacao == 1 || valores.SituacaoDiferida != 1) {
            // An item without a positive value keeps the base it came with; base() reads a null
            // one as 0.
            if (semBase && valor > 0) baseCalculo = baseBruta();
            // valorImposto keeps the caller's amount, and leaving here also keeps the deferral
            // below from being applied to it.
            if (valores.CalculaImposto != 1) return;
            const Variant pais = BuscaConfiguracao(QStringLiteral("codigo_pais_empresa"));
            if (vcl::VarIsNull(pais) || pais.toDouble() != 5860) {
                valorImposto = Arredonda(2, base() * aliquota / 100);
            } else {
                // Paraguay: the tax is inside the price, whole units in the national currency.
                const std::uint8_t casas = NotaEmMoedaNacional(valores.SequencialNota) ? 0 : 2;
                // With 110000 in the national currency and a rate of 10, the divisor is 11, the
                // tax 10000 and the base 100000. A zero rate is caught beforehand because it would
                // divide by zero. baseCalculo leaves without the tax, so base plus tax is again
                // the total.
                const double total = Arredonda(casas, base());
                valorImposto = aliquota == 0 ? 0.0 : Arredonda(casas, total / ((aliquota + 100) / aliquota));
                baseCalculo = total - valorImposto;
            }
        } else {
            valorImposto = Arredonda(2, base() * aliquota / 100);
        }
        // The deferred part is taken off: 30 percent of a tax of 50.00 leaves 35.00, and 100
        // percent leaves nothing.
        valorImposto = valorImposto * (1 - valores.PercentualDiferido / 100);
    } else {
        // Cleared before baseBruta runs, which captures percentualReducao by reference, so the
        // base of an untaxed item is worked out without a reduction.
        aliquota = 0;
        percentualReducao = 0;
        if (semBase) baseCalculo = baseBruta();
        if (valores.CalculaImposto == 1) valorImposto = 0;
    }
}

// ------------------------------------------------------------ ST/DIEF code

Variant OperacaoStDief(const QString& listaTiposNatureza, double valorImposto, double codigoNatureza) {
    // The list goes into the statement as it is: only quoted codes pass.
    static const QRegularExpression lista(QStringLiteral("^\\s*'[A-Za-z0-9_ ]*'(\\s*,\\s*'[A-Za-z0-9_ ]*')*\\s*$"));
    // A bound parameter stands for a single value, so the list has to be written as text. 'A',
    // 'B1' passes; a bare A, an empty text or a quote inside a code raises before any query is
    // made.
    if (!lista.match(listaTiposNatureza).hasMatch())
        throw vcl::EDatabaseError(QStringLiteral("Lista de tipos de natureza inválida: %1").arg(listaTiposNatureza));
    auto q = NovaConsulta();
    // The code comes from one of two columns: operacao_st_dief_sem when the tax is exactly 0,
    // operacao_st_dief for any other amount, 0.01 included.
    q->SQL().Add(QStringLiteral(" SELECT CASE :p_valorImposto WHEN 0 THEN o.operacao_st_dief_sem ELSE o.operacao_st_dief "
                                "END operacao_st_dief FROM kaldo_mat.natureza_operacao o WHERE o.tipo_natureza in (") +
                 listaTiposNatureza + QStringLiteral(")") +
                 QStringLiteral(" AND o.codigo_natureza_operacao = :p_codigo_natureza"));
    q->ParamByName(QStringLiteral("p_valorImposto")).SetAsFloat(valorImposto);
    q->ParamByName(QStringLiteral("p_codigo_natureza")).SetAsFloat(codigoNatureza);
    q->Open();
    // Reached when the operation does not exist or its tipo_natureza is not in the list.
    if (q->IsEmpty()) return vcl::Null();
    return q->FieldByName(QStringLiteral("operacao_st_dief"))->Value();
}

} // namespace kaldo
