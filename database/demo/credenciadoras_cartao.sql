-- The card acquirer of the demo's checkout integration 1: the CNPJ the NF-e
-- of a card-paid order names in its payment part.
INSERT INTO kaldo_fin.credenciadora_cartao (id_credenciadora_cartao, tipo_integracao_api, cnpj)
VALUES (1, 1, '12345678000195');
